/*
 * Ties the two print routes to the pages they open; the factory for the settings page keeps its
 * own copy of the setup.
 */
#include "screens/ware_screen/print_routes.h"

#include "pdf_preview_page.h"
#include "print_settings_page.h"

namespace print {

void registerPrintRoutes(app::RouteTable& routes, const PrintSetup& setup) {
    routes.add(kPrintSettingsRoute,
               [setup](const PrintRequest& request) { return std::make_unique<PrintSettingsPage>(request, setup); });
    routes.add(kPdfPreviewRoute, [](const QString& path) { return std::make_unique<PdfPreviewPage>(path); });
}

}  // namespace print
