#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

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

// What the cloud drive page's client talks through. Unset, it takes the
// configuration's addresses, the program's secure store and the desktop's
// browser; tests hand in a stand-in of each, and a shorter clock.
struct DriveSetup {
    std::optional<DriveEndpoints> endpointsOverride{};
    services::SecureStorageService* storeOverride = nullptr;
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
};

void registerBackupRoutes(app::RouteTable& routes, const BackupSetup& setup);

}  // namespace backup
