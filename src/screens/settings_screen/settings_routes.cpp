/*
 * Registers a factory for each settings page, so that the page is built only when its factory is
 * called.
 */
#include "settings_routes.h"

#include "app/shell/route_table.h"
#include "bug_list_screen.h"
#include "currency_screen.h"
#include "setting_screen.h"
#include "shop_info_screen.h"
#include "storage_manage_screen.h"

namespace settings {

void registerSettingsRoutes(app::RouteTable& routes, const SettingsSetup& setup) {
    // Each factory holds its own copy of the setup, but the copies refer to the same shop data and
    // user provider, which must outlive the factories and their pages.
    routes.add(kSettingRoute, [setup] { return std::make_unique<SettingScreen>(setup); });
    routes.add(kCurrencyRoute, [setup] { return std::make_unique<CurrencyScreen>(setup); });
    routes.add(kShopInfoRoute, [setup] { return std::make_unique<ShopInfoScreen>(setup); });
    routes.add(kStorageManageRoute, [setup] { return std::make_unique<StorageManageScreen>(setup); });
    routes.add(kBugListRoute, [setup] { return std::make_unique<BugListScreen>(setup); });
}

}  // namespace settings
