/*
 * Joins the route tuples of the screen families into one and gives each route without a page a
 * NotBuiltPage. It should run after the families have registered, since it can only keep the pages
 * it finds in the table.
 */
#include "pending_routes.h"

#include "app/shell/not_found_page.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/home_screen/home_routes.h"
#include "model/bill.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/note_routes.h"
#include "screens/notice_screen/notice_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/settings_screen/settings_routes.h"
#include "screens/splash_screen/splash_routes.h"
#include "screens/user_screen/user_routes.h"
#include "screens/ware_screen/ware_routes.h"

namespace app {

namespace {

// Takes the tuple as a function argument and deduces its route types, so a tuple joined at run
// time works as well.
template <class... Routes>
void addPending(RouteTable& table, const std::tuple<Routes...>& routes) {
    const auto addOne = [&table](const auto& route) {
        // Keeps the page a family has already registered.
        if (table.contains(route)) return;
        // The closure owns a copy of the name, so it does not depend on the route object it was
        // made from.
        table.add(route, [name = route.name()](const auto&...) { return std::make_unique<NotBuiltPage>(name); });
    };
    std::apply([&](const auto&... route) { (addOne(route), ...); }, routes);
}

}  // namespace

void registerPendingRoutes(RouteTable& routes) {
    // tuple_cat copies the routes into this local tuple. It can go out of scope on return because
    // the placeholder closures keep only names.
    const auto all = std::tuple_cat(splash::kSplashRoutes, home::kHomeRoutes, photo::kPhotoRoutes,
                                    image_editor::kImageEditorRoutes, ware::kWareRoutes, bill::kBillRoutes,
                                    customer::kCustomerRoutes, ledger::kLedgerRoutes, cheque::kChequeRoutes,
                                    note::kNoteRoutes, other_expenses::kOtherExpensesRoutes, backup::kBackupRoutes,
                                    user::kUserRoutes, settings::kSettingsRoutes, notice::kNoticeRoutes,
                                    analytics::kAnalyticsRoutes, invoice::kInvoiceRoutes);
    addPending(routes, all);
}

}  // namespace app
