/*
 * Wires the notice pages to the application: it builds the setup they share, registers the route,
 * starts the background fetch and makes the home page's carousel. Each setup made here points to
 * the same backend and picture cache.
 */
#include "notice_routes.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include "app/paths/address.h"
#include "app/provider/user_provider.h"
#include "notice_carousel.h"
#include "notice_screen.h"
#include "services/backend_services.h"
#include "services/notice_pictures.h"
#include "services/notice_tools.h"

namespace notice {

namespace {

// The one client of the service and the one picture cache of the run; the
// application owns them, so they go before it does.
struct RunningServices {
    BackendServices* backend;
    NoticePictures* pictures;
};

const RunningServices& runningServices() {
    // Made on the first call and reused after. The application object becomes the parent, so it
    // must exist before that call, and the pointers must not be used once it is destroyed.
    static const RunningServices services{
        new BackendServices(NoticeServiceSettings::read(app::Address::preferencesFile(),
                                                        QProcessEnvironment::systemEnvironment()),
                            QCoreApplication::instance()),
        new NoticePictures({.cacheFolder = QDir(app::Address::appDirectory()).filePath(QStringLiteral("cache/notices"))},
                           QCoreApplication::instance())};
    return services;
}

}  // namespace

NoticeSetup startupNoticeSetup(const services::ShopData& data, const app::UserProvider& users) {
    const RunningServices& running = runningServices();
    // openLink stays empty, which leaves links to the platform's handler.
    return {.data = data, .users = users, .backend = *running.backend, .pictures = *running.pictures};
}

void registerNoticeRoutes(app::RouteTable& routes, const NoticeSetup& setup) {
    // The lambda copies the setup, but its members are references, so the data, users and services
    // must outlive the route table.
    routes.add(kNoticeRoute, [setup] { return std::make_unique<NoticeScreen>(setup); });
}

void fetchNotices(const NoticeSetup& setup) {
    // Start-up does not wait for the notices.
    NoticeTools::readNotifications(setup.backend, NoticeStore(setup.data), setup.users.values().appVersion);
}

QWidget* makeNoticeCarousel(const NoticeSetup& setup, std::function<void()> onBack, QWidget* parent) {
    return new NoticeCarousel(setup, std::move(onBack), parent);
}

}  // namespace notice
