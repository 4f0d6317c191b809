#pragma once

#include <functional>
#include <optional>
#include <tuple>

#include "app/files/pickers.h"
#include "app/shell/route.h"
#include "dorv/value.h"

namespace app {
class RouteTable;
class UserProvider;
}  // namespace app
namespace services {
class ShopData;
}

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

// Asks the user for one system printer under a title: the printer's map as
// the shop record keeps it, or none when there is none or the user cancels.
using PrinterPicker = std::function<std::optional<dorv::Map>(const QString& title)>;

// What the settings pages read and write through; it outlives them. The
// pickers default to the platform's; tests answer in the user's place.
struct SettingsSetup {
    const services::ShopData& data;
    app::UserProvider& users;
    app::PathPicker pickPicture{};
    // Where the error log's export is copied; none: the platform's folder picker.
    app::PathPicker pickFolder{};
    PrinterPicker pickPrinter{};
};

void registerSettingsRoutes(app::RouteTable& routes, const SettingsSetup& setup);

}  // namespace settings
