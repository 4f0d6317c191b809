#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/backup/backup_tools.h"
#include "app/files/pickers.h"
#include "app/shell/route_table.h"
#include "app/shell/shell_routes.h"
#include "services/drive/drive_endpoints.h"
#include "services/net/request_policy.h"

namespace app {
class UserProvider;
class WareProvider;
}  // namespace app
namespace common {
class JalaliDatePicker;
}
namespace services {
class SecureStorageService;
class ShopData;
}

namespace backup {

// The backup page. The selective restore page is the route table's own
// "content://" fallback, app::kLoadBackupRoute.
inline constexpr app::Route<> kBackupRoute{"backup-screen"};
// The cloud drive page, handed the backup folder.
inline constexpr app::Route<std::optional<QString>> kGoogleDriveRoute{"google-drive-screen"};

inline constexpr std::tuple kBackupRoutes{kBackupRoute, app::kLoadBackupRoute, kGoogleDriveRoute};

// What the cloud drive page's client talks through: the program's one secure
// store, which start-up hands in, and, unset, the configuration's addresses
// and the desktop's browser; tests hand in a stand-in of each, and a shorter
// clock.
struct DriveSetup {
    std::optional<DriveEndpoints> endpointsOverride{};
    services::SecureStorageService* secureStore = nullptr;
    std::function<bool(const QUrl&)> openBrowser{};
    services::net::Policies policies = services::net::Policy::of;

    DriveEndpoints endpoints() const;
    services::SecureStorageService& store() const;
};

// What the backup pages read and write through; it outlives them.
struct BackupSetup {
    const services::ShopData& data;
    app::UserProvider& users;
    app::WareProvider& wares;
    app::PathPicker chooseFolder = app::chooseDirectory;
    app::PathPicker pickFile = app::pickFileWithDialog;
    std::shared_ptr<common::JalaliDatePicker> picker{};  // none: the Jalali picker dialog
    DriveSetup drive{};
    std::shared_ptr<app::BackupRunner> backups = std::make_shared<app::BackupRunner>();  // start-up's one
};

void registerBackupRoutes(app::RouteTable& routes, const BackupSetup& setup);

}  // namespace backup
