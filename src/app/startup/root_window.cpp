#include "root_window.h"

#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "window_fit.h"

namespace app {

RootWindow::RootWindow(const RouteTable& routes, QWidget* parent)
    : QWidget(parent), navigator_(new Navigator(routes, this)) {
    setWindowTitle(QString::fromUtf8("تاروو"));
    setMinimumSize(kMinimumSize);
    // The frame is not known before the window is shown; until then the
    // window fits the screen without it.
    fitToScreen(*this, kFirstSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator_);
}

void RootWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    // Once shown the window has its frame: the title bar counts too, so the
    // whole window stays on the screen.
    QTimer::singleShot(0, this, [this] {
        if (frameGeometry() != geometry()) fitToScreen(*this, kFirstSize);
    });
}

void RootWindow::setLocale(const QLocale& locale) {
    AppLocalizations::setLocale(locale);
    QApplication::setLayoutDirection(locale.textDirection());
    for (auto* page : findChildren<Page*>()) page->scheduleRebuild();
}

}  // namespace app
