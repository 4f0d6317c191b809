#include "backup_routes.h"

#include "backup_screen.h"

namespace backup {

void registerBackupRoutes(app::RouteTable& routes, const BackupSetup& setup) {
    routes.add(kBackupRoute, [setup] { return std::make_unique<BackupScreen>(setup); });
}

}  // namespace backup
