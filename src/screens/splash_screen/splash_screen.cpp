#include "splash_screen.h"

#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/navigator.h"
#include "splash_face.h"

namespace splash {

SplashScreen::SplashScreen(std::shared_ptr<const SplashSetup> setup, QWidget* parent)
    : app::Page(app::kSplashRoute.name(), parent), setup_(std::move(setup)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new SplashFace(this));
}

void SplashScreen::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    if (started_) return;
    started_ = true;
    QTimer::singleShot(FirstFrame::left(setup_->waits.beforeLoad, setup_->firstFrame->take()), this, &SplashScreen::load);
}

void SplashScreen::load() {
    GlobalTask task(setup_->users, setup_->wares, setup_->data, setup_->steps);
    task.getInitData();
    // The pause after the load runs while the ware index is made rather than
    // after it: the splash shows for that pause anyway, and nothing in making
    // the index turns the event loop, so the first page still finds it made.
    QTimer::singleShot(setup_->waits.afterLoad, this, &SplashScreen::moveOn);
    task.loadWares();
}

void SplashScreen::moveOn() {
    if (!navigator() || navigator()->currentPage() != this) return;
    navigator()->replaceAll(firstPageRoute(setup_->preference, setup_->users, setup_->data));
}

}  // namespace splash
