#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include "app/paths/address.h"
#include "app/qt_executor.h"
#include "app/shell/route_table.h"
#include "app/startup/pending_routes.h"
#include "app/startup/root_window.h"
#include "app/startup/store_startup.h"
#include "dorv/dorv_impl.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("tarvo");
    QApplication::setOrganizationName("brelmont");
    QApplication::setApplicationVersion(TARVO_VERSION);
    QApplication::setLayoutDirection(Qt::RightToLeft);

    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addOption({"data-dir", "Keep the application's folders in DIR instead of the documents folder.", "DIR"});
    options.process(application);
    if (options.isSet("data-dir")) app::AppPaths::setDocumentsRoot(options.value("data-dir"));

    dorv::Dorv().init(std::make_shared<app::QtExecutor>(&application));
    try {
        app::openStore(app::Address::dorvDirectory());
    } catch (const std::exception& e) {
        // Nothing has been written: the files stay exactly as they were.
        QMessageBox::critical(nullptr, QString::fromUtf8("تاروو"), app::storeFailureMessage(e));
        return 1;
    }

    app::RouteTable routes;
    app::registerPendingRoutes(routes);
    app::RootWindow window(routes);
    window.navigator().push(app::RouteTable::kSplash);
    window.show();
    return application.exec();
}
