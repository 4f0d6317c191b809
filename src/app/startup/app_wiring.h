#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/shell/route_table.h"
#include "app/app_services.h"
#include "launch_cover.h"
#include "recovered_boxes.h"
#include "root_window.h"
#include "services/password_service.h"
#include "services/secure_storage_service.h"

namespace dorv {
class DorvImpl;
}

namespace app {

// The running application once the store is open: the shared holders in the
// order the pages expect them, the theme following the display font, every
// family's routes and the window.
class AppWiring {
public:
    // `root` holds the open boxes `data` reads; both outlive the wiring.
    // `cover`, when start-up put one up, gives way to the window once that is shown.
    AppWiring(QApplication& application, dorv::DorvImpl& root, const services::ShopData& data,
              std::unique_ptr<LaunchCover> cover = nullptr);
    AppWiring(const AppWiring&) = delete;
    AppWiring& operator=(const AppWiring&) = delete;

    // Shows the window on the splash (a backup file the application was
    // handed opens in the selective restore once the home page is reached),
    // then re-hashes the plain passwords of older data and tells once which
    // boxes were recovered.
    void show(const StartupRecovery& recovered, const std::optional<QString>& backupFile = std::nullopt);

private:
    void applyTheme();

    QApplication& application_;
    dorv::DorvImpl& root_;
    const services::ShopData& data_;
    WareProvider wares_;
    UserProvider users_;
    BillProvider bills_;
    FilterProvider filter_;
    SettingProvider settings_;
    ValueProvider values_;
    // Made before the pages and the window, whose thread takes its answers, so that it outlives them.
    const services::PasswordService passwords_;
    services::SecureStorageService secureStore_;
    AppServices services_;
    QString appliedFont_;
    RouteTable routes_;
    RootWindow window_;
    std::unique_ptr<LaunchCover> cover_;
};

}  // namespace app
