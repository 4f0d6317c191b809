#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/shell/route.h"
#include "app/shell/route_table.h"

namespace app {
class FilterProvider;
class Page;
class UserProvider;
}  // namespace app
namespace model {
struct Ledger;
}
namespace services {
class ShopData;
}

namespace ledger {

// What the book-account editor is opened with: the account to edit (none
// for a new one) and its type, "customer" or "supplier". A ledger alone
// stands for that ledger with no type.
struct LedgerEditorArgs {
    LedgerEditorArgs() = default;
    LedgerEditorArgs(std::shared_ptr<const model::Ledger> ledger, std::optional<QString> type = std::nullopt)
        : oldLedger(std::move(ledger)), type(std::move(type)) {}

    std::shared_ptr<const model::Ledger> oldLedger;
    std::optional<QString> type;
};

// The book-account editor.
inline constexpr app::Route<LedgerEditorArgs> kAddBookAccountRoute{"/AddBookAccount"};
// The book-account list.
inline constexpr app::Route<> kBookAccountListRoute{"/BookAccountScreen"};

inline constexpr std::tuple kLedgerRoutes{kAddBookAccountRoute, kBookAccountListRoute};

// Opens the book-account filter dialog over the page; `closed` runs however
// it closes.
using FilterOpener = std::function<void(app::Page& page, std::function<void()> closed)>;

// What a book account's panels read and write through: the boxes and the
// role check's holder. It outlives them.
struct LedgerAccess {
    const services::ShopData& data;
    const app::UserProvider& users;
};

// What the book-account pages need besides: the list's filter and the way
// to its dialog.
struct LedgerSetup {
    const services::ShopData& data;
    const app::UserProvider& users;
    app::FilterProvider& filter;
    FilterOpener openFilter{};  // none: the filter dialog over the stored accounts

    LedgerAccess access() const { return {data, users}; }
};

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& setup);

}  // namespace ledger
