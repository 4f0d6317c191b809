#include "root_window.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"

namespace app {

RootWindow::RootWindow(const RouteTable& routes, QWidget* parent)
    : QWidget(parent), navigator_(new Navigator(routes, this)) {
    setWindowTitle(QString::fromUtf8("تاروو"));
    setMinimumSize(400, 600);
    // A first size that suits a desktop, never larger than the screen.
    QSize first(1200, 800);
    if (const QScreen* shown = screen()) first = first.boundedTo(shown->availableGeometry().size());
    resize(first.expandedTo(minimumSize()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator_);
}

void RootWindow::setLocale(const QLocale& locale) {
    AppLocalizations::setLocale(locale);
    QApplication::setLayoutDirection(locale.textDirection());
    for (auto* page : findChildren<Page*>()) page->scheduleRebuild();
}

}  // namespace app
