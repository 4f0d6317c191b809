#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/shell/route_table.h"
#include "ledger_setup.h"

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

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& setup);

}  // namespace ledger
