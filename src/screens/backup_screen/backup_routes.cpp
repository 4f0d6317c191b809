/*
 * Registers the makers of the three backup pages and resolves what the cloud drive page was not
 * handed. Each maker holds its own copy of the setup, whose references still lead to the same shop
 * data and providers.
 */
#include "backup_routes.h"

#include <QDesktopServices>
#include <QProcessEnvironment>
#include <stdexcept>

#include "app/files/file_helpers.h"
#include "app/paths/address.h"
#include "backup_screen.h"
#include "google_drive_screen.h"
#include "load_backup_screen.h"
#include "services/secure_storage_service.h"
#include "services/vorandex_api.h"

namespace backup {

DriveEndpoints DriveSetup::endpoints() const {
    // An override wins outright; the preferences file and the environment are not read then.
    if (endpointsOverride) return *endpointsOverride;
    return DriveEndpoints::read(app::Address::preferencesFile(), QProcessEnvironment::systemEnvironment());
}

services::SecureStorageService& DriveSetup::store() const {
    if (!secureStore) throw std::logic_error("the cloud drive page was given no secure store");
    return *secureStore;
}

void registerBackupRoutes(app::RouteTable& routes, const BackupSetup& setup) {
    // Made once and shared by the backup pages opened through this route table.
    auto wareList = std::make_shared<VorandexApi>(setup.data, setup.wares);
    routes.add(kBackupRoute, [setup, wareList] { return std::make_unique<BackupScreen>(setup, wareList); });
    routes.add(kGoogleDriveRoute, [setup](const std::optional<QString>& folder) {
        // The default browser goes into a copy, as the captured setup is const. An address that is
        // not launchable gives false and never reaches the desktop.
        BackupSetup withBrowser = setup;
        if (!withBrowser.drive.openBrowser)
            withBrowser.drive.openBrowser = [](const QUrl& address) {
                return app::isLaunchableUrl(address) && QDesktopServices::openUrl(address);
            };
        return std::make_unique<GoogleDriveScreen>(withBrowser, folder);
    });
    routes.add(app::kLoadBackupRoute, [setup](const std::optional<QString>& path) {
        return std::make_unique<LoadBackupScreen>(setup, path);
    });
}

}  // namespace backup
