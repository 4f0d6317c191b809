#pragma once

#include <tuple>

#include "app/shell/route.h"

namespace settings {

inline constexpr app::Route<> kSettingRoute{"/SettingScreen"};
inline constexpr app::Route<> kCurrencyRoute{"/CurrencyScreen"};
inline constexpr app::Route<> kShopInfoRoute{"/ShopInfoScreen"};
// The data management page.
inline constexpr app::Route<> kStorageManageRoute{"/storage-manage-screen"};
// The error log.
inline constexpr app::Route<> kBugListRoute{"/bug-screen"};

inline constexpr std::tuple kSettingsRoutes{kSettingRoute, kCurrencyRoute, kShopInfoRoute, kStorageManageRoute,
                                            kBugListRoute};

}  // namespace settings
