#include "backup_routes.h"

#include "backup_screen.h"
#include "load_backup_screen.h"

namespace backup {

void registerBackupRoutes(app::RouteTable& routes, const BackupSetup& setup) {
    routes.add(kBackupRoute, [setup] { return std::make_unique<BackupScreen>(setup); });
    routes.add(app::kLoadBackupRoute, [setup](const std::optional<QString>& path) {
        return std::make_unique<LoadBackupScreen>(setup, path);
    });
}

}  // namespace backup
