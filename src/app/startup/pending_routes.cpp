#include "pending_routes.h"

#include "app/shell/not_found_page.h"

namespace app {

void registerPendingRoutes(RouteTable& routes) {
    static const char* const kNames[] = {
        "StartupSlider", "/splash-screen", "/homeScreen", "/NoteListScreen", "/SettingScreen", "/CurrencyScreen",
        "backup-screen", "load-backup-screen", "/addCustomerScreen", "/CustomerListScreen", "/AddBill",
        "/addWareScreen", "/AddPurchaseScreen", "/wareListScreen", "/sort-ware-screen", "/ChequeListScreen",
        "/billListScreen", "quick-add-screen", "/ShopInfoScreen", "/analyticsScreen", "/AddBookAccount",
        "/BookAccountScreen", "/notification-screen", "/bug-screen", "/storage-manage-screen",
        "/photo-view-screen", "/OtherExpensesScreen", "/add-user-screen", "/user-list-screen",
        "/choose-user-screen", "/user-types-screen",
    };
    for (const char* name : kNames) {
        if (routes.contains(name)) continue;
        const QString route = name;
        routes.add(route, [route](const RouteArgument&) { return std::make_unique<NotBuiltPage>(route); });
    }
}

}  // namespace app
