#include "settings_routes.h"

#include "app/shell/route_table.h"
#include "currency_screen.h"
#include "setting_screen.h"
#include "shop_info_screen.h"

namespace settings {

void registerSettingsRoutes(app::RouteTable& routes, const SettingsSetup& setup) {
    routes.add(kSettingRoute, [setup] { return std::make_unique<SettingScreen>(setup); });
    routes.add(kCurrencyRoute, [setup] { return std::make_unique<CurrencyScreen>(setup); });
    routes.add(kShopInfoRoute, [setup] { return std::make_unique<ShopInfoScreen>(setup); });
}

}  // namespace settings
