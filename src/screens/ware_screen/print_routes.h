#pragma once

#include <QString>
#include <tuple>

#include "app/shell/route_table.h"
#include "screens/ware_screen/services/prepared_wares.h"

namespace app {
class UserProvider;
class ValueProvider;
}  // namespace app
namespace services {
class ShopData;
}

namespace print {

// What the ware list hands the print settings page: the wares offered and
// its group, "selected" for the list's selection.
struct PrintRequest {
    ware::WareList wares;
    QString subGroup;
};

inline constexpr app::Route<PrintRequest> kPrintSettingsRoute{"/print-settings"};
// The preview of a saved PDF file, by its path.
inline constexpr app::Route<QString> kPdfPreviewRoute{"/pdf-preview"};

inline constexpr std::tuple kPrintRoutes{kPrintSettingsRoute, kPdfPreviewRoute};

struct PrintSetup {
    const services::ShopData& data;
    const app::UserProvider& users;
    // Holds the shared reverse-order flag of the sort; none: never reversed.
    app::ValueProvider* values = nullptr;
};

void registerPrintRoutes(app::RouteTable& routes, const PrintSetup& setup);

}  // namespace print
