#include "launch_cover.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "root_window.h"
#include "screens/splash_screen/splash_routes.h"
#include "window_fit.h"

namespace app {

namespace {

// How long the cover waits for the display to take its window before it
// draws anyway: the boxes are not held back for a slow display.
constexpr int kExposeWaitMs = 300;

}  // namespace

LaunchCover::LaunchCover(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromUtf8("تاروو"));
    setMinimumSize(RootWindow::kMinimumSize);
    fitToScreen(*this, RootWindow::kFirstSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splash::makeSplashFace(this));
}

std::unique_ptr<LaunchCover> LaunchCover::putUp() {
    auto cover = std::make_unique<LaunchCover>();
    cover->showDrawn();
    return cover;
}

void LaunchCover::showDrawn() {
    show();
    // A window is drawn once the display has taken it; until then a paint
    // reaches nothing on the screen.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    drawnAt_ = std::chrono::steady_clock::now();
}

}  // namespace app
