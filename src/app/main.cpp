#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "app/provider/bill_provider.h"
#include "app/provider/filter_provider.h"
#include "app/provider/setting_provider.h"
#include "app/provider/user_provider.h"
#include "app/provider/value_provider.h"
#include "app/provider/ware_provider.h"
#include "app/qt_executor.h"
#include "app/shell/route_table.h"
#include "app/startup/flush_failures.h"
#include "app/startup/huge_pages.h"
#include "app/startup/notice_card.h"
#include "app/startup/password_startup.h"
#include "app/startup/pending_routes.h"
#include "app/startup/recovered_boxes.h"
#include "app/startup/root_window.h"
#include "app/startup/shop_data_startup.h"
#include "app/startup/store_failure.h"
#include "app/startup/store_startup.h"
#include "app/theme/theme.h"
#include "screens/image_editor_screen/image_editor_routes.h"
#include "common/widgets/controls/focus_mark_style.h"
#include "common/widgets/overlay_host.h"
#include "dorv/dorv_impl.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/home_screen/home_routes.h"
#include "screens/invoice_screen/invoice_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/note_screen/note_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/ware_screen/print_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "screens/splash_screen/splash_routes.h"
#include "services/password_service.h"
#include "services/shop_data.h"

namespace {

// Anything a start-up step throws is recorded; start-up goes on with defaults.
void recordStartupFailure(const char* title) {
    app::ErrorHandler::errorManger(nullptr, std::current_exception(), {.title = QString(title)});
}

}  // namespace

int main(int argc, char** argv) {
    app::runWithHeapOnHugePages(argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("tarvo");
    QApplication::setOrganizationName("brelmont");
    QApplication::setApplicationVersion(TARVO_VERSION);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    widgets::FocusMarkStyle::install();

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({"data-dir", "Keep the application's folders in DIR instead of the documents folder.", "DIR"});
    options.process(application);
    if (options.isSet("data-dir")) app::AppPaths::setDocumentsRoot(options.value("data-dir"));

    dorv::Dorv().init(std::make_shared<app::QtExecutor>(&application));
    const QString databaseFolder = app::Address::dorvDirectory();
    std::vector<app::RecoveredBox> recovered;
    try {
        const app::RecoveryWatch watch;
        app::openStore(databaseFolder);
        recovered = watch.recovered();
    } catch (const std::exception& e) {
        // Nothing has been written: the files stay exactly as they were. The
        // technical text goes only to the diagnostic stream.
        qCritical("Could not open the store: %s", e.what());
        app::Theme().apply(application);
        const auto language = app::AppLocalizations::currentLocale().language();
        app::showStartupFailure(app::storeFailureTitle(language),
                                app::storeFailureMessage(app::classifyStoreFailure(e, databaseFolder), language));
        return 1;
    }
    app::recordRecoveredBoxes(recovered);

    // What the pages read the boxes through, made once every box is open.
    const auto shopData = app::openShopData(dorv::Dorv());
    if (!shopData) return 1;
    const services::ShopData& data = *shopData;

    // The shared state holders, in the order the pages expect them to exist.
    app::WareProvider wares;
    app::UserProvider users;
    app::BillProvider bills;
    app::FilterProvider filter;
    app::SettingProvider settings;
    app::ValueProvider values;
    try {
        users.setFontFromDorv();
    } catch (...) {
        recordStartupFailure("UserProvider - setFontFromDorv error");
    }
    QString appliedFont;
    const auto applyTheme = [&] {
        if (users.values().fontFamily == appliedFont) return;
        appliedFont = users.values().fontFamily;
        app::Theme(appliedFont).apply(application);
    };
    applyTheme();
    QObject::connect(&users, &app::UserProvider::changed, &application, applyTheme);

    app::RouteTable routes;
    routes.setErrorSink([](const QString& route, const std::exception& e) {
        app::ErrorHandler::errorManger(nullptr, std::make_exception_ptr(std::runtime_error(e.what())),
                                       {.title = "RouteTable - " + route + " error"});
    });
    splash::registerSplashRoutes(routes, splash::SplashSetup{users, wares, data});
    image_editor::registerImageEditorRoute(routes);
    home::registerHomeRoutes(routes, home::HomeSetup{users, wares, data});
    photo::registerPhotoRoutes(routes);
    invoice::registerInvoiceRoutes(routes, users);
    ware::registerWareRoutes(routes, ware::WareSetup{.groups = wares, .data = data, .users = &users, .values = &values});
    customer::registerCustomerRoutes(routes, customer::CustomerSetup{.users = users, .data = data});
    print::registerPrintRoutes(routes, print::PrintSetup{data, users, &values});
    other_expenses::registerOtherExpensesRoutes(routes, {data, users});
    note::registerNoteRoutes(routes, {data, users});
    backup::registerBackupRoutes(routes, {.data = data, .users = users, .wares = wares});
    // The bill and book-account pickers prepare the wares once per ware-box change.
    const auto preparedWares = bill::makePreparedWares(data);
    bill::registerBillRoutes(routes, {.data = data, .users = users, .wares = preparedWares});
    cheque::registerChequeRoutes(routes, {data, users});
    ledger::registerLedgerRoutes(routes, {.users = users, .data = data, .filter = filter, .wares = preparedWares});
    app::registerPendingRoutes(routes);

    // Made before the window, whose thread takes its answers, so that it outlives it.
    const services::PasswordService passwords;
    app::RootWindow window(routes);
    widgets::OverlayHost::setRootWindow(&window);
    app::reportStoreFailures(dorv::Dorv(), [&window] { return window.navigator().currentPage(); });
    window.navigator().push(app::kSplashRoute);
    window.show();
    app::migratePlainPasswordsLater(&window, passwords);
    if (!recovered.empty()) {
        // Told once: the next start finds the boxes whole.
        QTimer::singleShot(0, &window, [&window, recovered] {
            const auto language = app::AppLocalizations::currentLocale().language();
            app::showNoticeCard(&window, app::recoveredBoxesTitle(language),
                                app::recoveredBoxesMessage(recovered, language));
        });
    }
    return application.exec();
}
