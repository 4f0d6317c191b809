#include <QApplication>
#include <QCommandLineParser>
#include <optional>
#include <vector>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/toolkit_translations.h"
#include "app/paths/address.h"
#include "app/qt_executor.h"
#include "app/startup/app_wiring.h"
#include "app/startup/huge_pages.h"
#include "app/startup/launch_cover.h"
#include "app/startup/recovered_boxes.h"
#include "app/startup/shop_data_startup.h"
#include "app/startup/startup_timing.h"
#include "app/startup/store_failure.h"
#include "app/startup/store_startup.h"
#include "app/theme/theme.h"
#include "common/widgets/controls/focus_mark_style.h"
#include "dorv/dorv_impl.h"
#include "services/logging.h"

namespace {

void addOptions(QCommandLineParser& options) {
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({"data-dir", "Keep the application's folders in DIR instead of the documents folder.", "DIR"});
    options.addPositionalArgument("backup", "A backup file to choose records from and restore.", "[backup]");
}

// How much the box files hold, read before the application object exists
// since it decides how the program runs; the data folder is taken from the
// options on the way. 0 when the options ask for help, the version, or are
// wrong: takeOptions tells that, and no folder is made before.
std::uintmax_t boxBytesBeforeStart(int argc, char** argv) {
    QCommandLineParser options;
    addOptions(options);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!options.parse(arguments) || options.isSet("help") || options.isSet("version")) return 0;
    if (options.isSet("data-dir")) app::AppPaths::setDocumentsRoot(options.value("data-dir"));
    return app::filesBytes(app::Address::dorvDirectory().toStdString());
}

// Takes the options (the data folder already taken); gives the backup file the application was handed, if any.
std::optional<QString> takeOptions(QApplication& application) {
    QCommandLineParser options;
    addOptions(options);
    options.process(application);
    const QStringList files = options.positionalArguments();
    return files.isEmpty() ? std::nullopt : std::optional(files.front());
}

// Opens every box of the store and starts the error log over its box, in
// `errors`; gives what was repaired on the way, or none when the store
// cannot be opened, which is then shown.
std::optional<app::StartupRecovery> openBoxes(QApplication& application, QWidget& cover,
                                                        std::optional<app::ErrorLog>& errors) {
    dorv::Dorv().init(std::make_shared<app::QtExecutor>(&application));
    const QString databaseFolder = app::Address::dorvDirectory();
    try {
        errors.emplace(app::openStore(databaseFolder));
    } catch (const std::exception& e) {
        // Nothing has been written: the files stay exactly as they were. The
        // technical text goes only to the diagnostic stream.
        qCCritical(services::lcStartup, "Could not open the store: %s", e.what());
        cover.hide();
        app::Theme().apply(application);
        const auto language = app::AppLocalizations::currentLocale().language();
        app::showStartupFailure(app::storeFailureTitle(language),
                                app::storeFailureMessage(app::classifyStoreFailure(e, databaseFolder), language));
        return std::nullopt;
    }
    const auto recovered = app::recoveryOf(dorv::Dorv());
    app::recordRecoveredBoxes(recovered);
    return recovered;
}

}  // namespace

int main(int argc, char** argv) {
    // Marked in both runs when the program runs itself again.
    app::markStartup("process");
    app::runWithHeapOnHugePages(argv, boxBytesBeforeStart(argc, argv));
    QApplication application(argc, argv);
    app::markFirstPaints(application);
    QApplication::setApplicationName("tarvo");
    QApplication::setOrganizationName("brelmont");
    QApplication::setApplicationVersion(TARVO_VERSION);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    app::followToolkitLanguage(app::AppLocalizations::currentLocale());
    widgets::FocusMarkStyle::install();
    const auto backupFile = takeOptions(application);
    app::markStartup("toolkit");

    std::optional<app::ErrorLog> errors;  // outlives the window, whose pages record into it
    auto cover = app::LaunchCover::putUp();
    const auto recovered = openBoxes(application, *cover, errors);
    if (!recovered) return 1;
    app::markStartup("boxes open");
    // What the pages read the boxes through, made once every box is open.
    const auto data = app::openShopData(dorv::Dorv());
    if (!data) return 1;
    app::markStartup("read models");
    app::AppWiring wiring(application, dorv::Dorv(), *data, std::move(cover));
    app::markStartup("wired");
    wiring.show(*recovered, backupFile);
    app::markStartup("window shown");
    return application.exec();
}
