#include "app_wiring.h"

#include <QTimer>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/role_check.h"
#include "app/theme/theme.h"
#include "common/widgets/overlay_host.h"
#include "family_table.h"
#include "flush_failures.h"
#include "launch_restore.h"
#include "notice_card.h"
#include "password_startup.h"
#include "startup_timing.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/note_screen/note_routes.h"
#include "services/keychain_secure_store.h"

namespace app {

namespace {

std::optional<std::chrono::steady_clock::time_point> drawnAt(const std::unique_ptr<LaunchCover>& cover) {
    if (!cover) return std::nullopt;
    return cover->drawnAt();
}

}  // namespace

AppWiring::AppWiring(QApplication& application, dorv::DorvImpl& root, const services::ShopData& data,
                     std::unique_ptr<LaunchCover> cover)
    : application_(application),
      root_(root),
      data_(data),
      users_(&data_.shop(), [&data] { return data.operators().any(); }),
      secureStore_([] { return std::make_unique<services::KeychainSecureStore>(); }),
      services_{data_, users_, wares_, bills_, filter_, settings_, values_, passwords_, secureStore_,
                bill::makePreparedWares(data_), bill::makeSharedBills(data_), note::makeReminderSources(data_), analytics::makeSeriesKeeper(data_), drawnAt(cover)},
      window_(routes_),
      cover_(std::move(cover)) {
    try {
        users_.setFontFromDorv();
    } catch (...) {
        // Start-up goes on with the default font.
        ErrorHandler::errorManger(nullptr, std::current_exception(), {.title = "UserProvider - setFontFromDorv error"});
    }
    applyTheme();
    markStartup("theme");
    QObject::connect(&users_, &UserProvider::changed, &application_, [this] { applyTheme(); });
    routes_.setErrorSink([](const QString& route, const std::exception& e) {
        ErrorHandler::errorManger(nullptr, std::make_exception_ptr(std::runtime_error(e.what())),
                                  {.title = "RouteTable - " + route + " error"});
    });
    registerFamilies(routes_, services_);
    guardRoutes(window_.navigator(), users_);
}

void AppWiring::applyTheme() {
    if (users_.values().fontFamily == appliedFont_) return;
    appliedFont_ = users_.values().fontFamily;
    Theme(appliedFont_).apply(application_);
}

void AppWiring::show(const StartupRecovery& recovered, const std::optional<QString>& backupFile) {
    widgets::OverlayHost::setRootWindow(&window_);
    reportStoreFailures(root_, [this] { return window_.navigator().currentPage(); });
    // The restore page reads the file and says so when it is not a backup;
    // it opens over the home page, after the splash and the login.
    routes_.setLaunchFile(backupFile);
    if (backupFile) new LaunchRestore(window_.navigator(), *backupFile);
    window_.navigator().push(kSplashRoute);
    if (cover_) window_.setGeometry(cover_->geometry());
    window_.show();
    // Once the window has had its turn to draw, the cover goes.
    if (cover_) QTimer::singleShot(0, &window_, [this] { cover_.reset(); });
    // While the splash shows: the home page's reminders read their records,
    // so that the home page opens on them read; then the bill lists' bills
    // and the analytics series are made on workers, so the first opening of
    // either finds them. The reminders go first, so that what their read
    // holds for a moment is given back before the workers take theirs.
    QTimer::singleShot(0, &window_, [this] {
        try {
            note::prepareReminderSources(*services_.reminders);
        } catch (...) {
            // The home page reads them again and says so there.
            ErrorHandler::errorManger(nullptr, std::current_exception(), {.title = "AppWiring - reminders error"});
        }
        bill::prepareSharedBills(*services_.preparedBills);
        analytics::startSeriesKeeper(*services_.analyticsSeries);
    });
    migratePlainPasswordsLater(&window_, data_.boxes(), passwords_);
    if (recovered.empty()) return;
    // Told once: the next start finds the boxes whole.
    QTimer::singleShot(0, &window_, [this, recovered] {
        const auto language = AppLocalizations::currentLocale().language();
        showNoticeCard(&window_, recoveredBoxesTitle(recovered, language), recoveredBoxesMessage(recovered, language));
    });
}

}  // namespace app
