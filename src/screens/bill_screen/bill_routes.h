#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "app/shell/route.h"

namespace app {
class RouteTable;
class UserProvider;
}  // namespace app
namespace common {
class JalaliDatePicker;
}
namespace services {
class ShopData;
}
namespace bill {
class SharedBills;
}
namespace ware {
class PreparedWareSource;
}

namespace model {
struct Bill;
struct Purchase;
struct User;
}  // namespace model

namespace bill {

// What the bill editor is opened with; all of it may be left out (a new
// bill of no type for no one yet).
struct BillEditorArgs {
    // The editor's own key; the book-account editor's route name marks a call
    // from a book account, which hears the saved bill back.
    std::optional<app::PageKey> key{};
    std::shared_ptr<const model::Bill> oldBill{};      // the bill to edit, none for a new one
    std::shared_ptr<const model::User> oldCustomer{};  // the counter-party to start with
    std::optional<QString> type{};                     // "sale" or "cost"
};

using PurchaseLines = std::vector<model::Purchase>;

// The bill editor; closes with the saved bill when a book account asked.
inline constexpr app::Route<BillEditorArgs, std::shared_ptr<const model::Bill>> kAddBillRoute{"/AddBill"};
// The ware picker for bill lines, given the bill or book-account type
// ("cost" and "supplier" give cost lines); closes with the chosen lines.
inline constexpr app::Route<std::optional<QString>, PurchaseLines> kAddPurchaseRoute{"/AddPurchaseScreen"};
// The quick add page; closes with the chosen lines.
inline constexpr app::Route<app::NoArgument, PurchaseLines> kQuickAddRoute{"quick-add-screen"};
// The bill list; with a key of its own it works as a picker and closes with
// the bill tapped.
inline constexpr app::Route<std::optional<app::PageKey>, std::shared_ptr<const model::Bill>> kBillListRoute{
    "/billListScreen"};

inline constexpr std::tuple kBillRoutes{kAddBillRoute, kAddPurchaseRoute, kQuickAddRoute, kBillListRoute};

// What the bill pages read and write through; it outlives them. The
// description snippets are stored through the settings holder.
struct BillSetup {
    const services::ShopData& data;
    app::UserProvider& users;
    std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    // Opens a written document with the system's program; none: the system's own.
    std::function<bool(const QUrl&)> open{};
    // The wares prepared for the pickers, shared by their openings; none: the
    // routes make one.
    std::shared_ptr<ware::PreparedWareSource> wares{};
    // The bills the bill lists share, prepared once for the run; none: the
    // routes make one.
    std::shared_ptr<bill::SharedBills> bills{};
};

// The wares prepared for the bill and book-account pickers, to share between
// their routes.
std::shared_ptr<ware::PreparedWareSource> makePreparedWares(const services::ShopData& data);

// The bills the bill lists share, not yet prepared.
std::shared_ptr<bill::SharedBills> makeSharedBills(const services::ShopData& data);
// Sets their preparing going: on a worker when the shop is large.
void prepareSharedBills(bill::SharedBills& bills);

// The bill pages built so far.
void registerBillRoutes(app::RouteTable& routes, const BillSetup& setup);

}  // namespace bill
