#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/errors/error_handler.h"
#include "app/startup/app_wiring.h"
#include "services/shop_data.h"

namespace app {
class Navigator;
}

namespace bench {

// Runs the event loop until `done` holds, then until no worker of either pool
// has run for a while: what a page prepares after its first paint (a list's
// rows, the analytics figures) is done too. Whether `done` came in time.
bool settleApp(const std::function<bool()>& done, int patienceMs = 60'000);

// Leaves the page on top as a click on its back button does, from inside an
// event, and settles: Qt deletes a page left only once control is back in an
// event loop, so a page popped outside any event would live on, keeping its
// memory and watching the boxes, to the end of the walk.
void leavePage(app::Navigator& navigator);

// The program's own start-up over the data folder set by
// app::AppPaths::setDocumentsRoot, once the application object exists, as
// main() does it: the store opened, the read models made, the routes wired
// and the window shown on the splash.
class AppInProcess {
public:
    explicit AppInProcess(QApplication& application);
    app::Navigator& navigator() const { return *navigator_; }
    const services::ShopData& data() const { return *data_; }
    // The route of the page on top; empty when none.
    QString shownRoute() const;

private:
    std::optional<app::ErrorLog> errors_;
    std::unique_ptr<const services::ShopData> data_;
    std::unique_ptr<app::AppWiring> wiring_;
    app::Navigator* navigator_ = nullptr;
};

}  // namespace bench
