#pragma once

#include <QUrl>
#include <functional>
#include <tuple>

#include "app/shell/route_table.h"

namespace app {
class UserProvider;
}
namespace services {
class ShopData;
}

namespace notice {

inline constexpr app::Route<> kNoticeRoute{"/notification-screen"};

inline constexpr std::tuple kNoticeRoutes{kNoticeRoute};

class BackendServices;
class NoticePictures;

// Opens a notice's link; false when it could not.
using LinkOpener = std::function<bool(const QUrl&)>;

// What the notice pages read and write through; it outlives them.
struct NoticeSetup {
    const services::ShopData& data;
    const app::UserProvider& users;  // the version the service is told, and the role check
    BackendServices& backend;
    NoticePictures& pictures;
    LinkOpener openLink{};  // none: the platform's handler of web links
};

// The setup of the running application: the service at the configured
// address and the pictures cached in the application's folder, made once and
// kept until the application ends.
NoticeSetup startupNoticeSetup(const services::ShopData& data, const app::UserProvider& users);

void registerNoticeRoutes(app::RouteTable& routes, const NoticeSetup& setup);

// Fetches the notices and merges them into the store in the background.
void fetchNotices(const NoticeSetup& setup);

// Every stored notice turning on the home page; a tap opens the notice
// page. `onBack` runs when that page closes.
QWidget* makeNoticeCarousel(const NoticeSetup& setup, std::function<void()> onBack, QWidget* parent);

}  // namespace notice
