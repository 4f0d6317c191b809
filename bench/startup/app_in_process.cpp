/*
 * Starts the application inside the benchmark's own process and pumps its event loop. The
 * constructor opens the store, then the shop's data, then shows the window and keeps its
 * navigator; settleApp() runs events until a condition holds and background work has gone quiet,
 * and leavePage() builds on it.
 */
#include "app_in_process.h"

#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <stdexcept>

#include "app/paths/address.h"
#include "app/qt_executor.h"
#include "app/shell/navigator.h"
#include "app/startup/shop_data_startup.h"
#include "app/startup/store_startup.h"
#include "common/jobs/long_jobs.h"
#include "dorv/dorv_impl.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSinceInProcess(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

app::Navigator* windowNavigator() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* navigator = window->findChild<app::Navigator*>()) return navigator;
    return nullptr;
}

}  // namespace

// Both phases share one patience: with 1000 ms and the condition met at 900, the quiet phase is
// cut at 1000. The condition is asked again at the end, so a timeout can still return true.
bool settleApp(const std::function<bool()>& done, int patienceMs) {
    const auto start = Clock::now();
    QTimer wake;
    // Wakes the waiting loops every 10 ms; without it the second could block past its limit when
    // no event comes.
    wake.start(10);
    while (!done() && msSinceInProcess(start) < patienceMs)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    auto quiet = Clock::now();
    while (msSinceInProcess(quiet) < 300 && msSinceInProcess(start) < patienceMs) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // A busy thread in either pool restarts the 300 ms of quiet.
        if (jobs::pool().activeThreadCount() > 0 || QThreadPool::globalInstance()->activeThreadCount() > 0)
            quiet = Clock::now();
    }
    return done();
}

void leavePage(app::Navigator& navigator) {
    // The pop runs from the event loop, inside settleApp(), whose condition holds at once and
    // leaves just the quiet phase.
    QTimer::singleShot(0, &navigator, [&navigator] { navigator.pop(); });
    settleApp([] { return true; });
}

AppInProcess::AppInProcess(QApplication& application) {
    QApplication::setApplicationName("tarvo");
    QApplication::setOrganizationName("brelmont");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    dorv::Dorv().init(std::make_shared<app::QtExecutor>(&application));
    errors_.emplace(app::openStore(app::Address::dorvDirectory()));
    data_ = app::openShopData(dorv::Dorv());
    if (!data_) throw std::runtime_error("the shop's read models could not be made");
    wiring_ = std::make_unique<app::AppWiring>(application, dorv::Dorv(), *data_);
    wiring_->show({});
    navigator_ = windowNavigator();
    if (!navigator_) throw std::runtime_error("the window has no navigator");
}

QString AppInProcess::shownRoute() const {
    // Empty when no page is current.
    return navigator_->currentPage() ? navigator_->currentPage()->routeName() : QString();
}

}  // namespace bench
