/*
 * Listens for page changes until the home page appears, then pushes the restore route with the
 * file and deletes itself.
 */
#include "launch_restore.h"

#include <QTimer>

#include "app/shell/navigator.h"
#include "screens/home_screen/home_routes.h"

namespace app {

// Being the navigator's child, the object goes with it if the home page is never reached.
LaunchRestore::LaunchRestore(Navigator& navigator, QString file)
    : QObject(&navigator), navigator_(navigator), file_(std::move(file)) {
    connect(&navigator_, &Navigator::currentPageChanged, this, &LaunchRestore::pageShown);
}

void LaunchRestore::pageShown(Page* page) {
    if (!page || page->routeName() != home::kHomeRoute.name()) return;
    // Disconnecting first keeps a second change from pushing twice.
    disconnect(&navigator_, nullptr, this, nullptr);
    // After the replace that showed the home page has finished.
    QTimer::singleShot(0, this, [this] {
        navigator_.push(kLoadBackupRoute, file_);
        deleteLater();
    });
}

}  // namespace app
