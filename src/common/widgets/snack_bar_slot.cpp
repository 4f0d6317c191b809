#include "snack_bar_slot.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "back_target.h"
#include "overlay_host.h"

namespace widgets {

namespace {

constexpr qreal kFrostSigma = 5;

// The page that stands in the window for `widget`: the outermost back target
// holding it, so a side panel's message stays while the page around it shows.
QWidget* pageOf(QWidget* widget) {
    QWidget* page = nullptr;
    for (QWidget* at = widget; at; at = at->parentWidget())
        if (dynamic_cast<BackTarget*>(at)) page = at;
    return page;
}

}  // namespace

SnackBarSlot::SnackBarSlot(OverlayHost* host) : QObject(host), host_(host) {}

void SnackBarSlot::show(const QString& text, app::SnackType type, QWidget* context) {
    drop();
    QWidget* owner = pageOf(context);
    follow(owner && owner->isVisible() ? owner : nullptr);
    auto* bar = new SnackBar(text, type, timing_, host_);
    bar->setBackdrop(host_->blurredWindow(kFrostSigma, bar->restingGeometry()));
    current_ = bar;
    connect(bar, &SnackBar::moved, this, &SnackBarSlot::areaChanged);
    connect(bar, &SnackBar::gone, this, [this, bar] {
        if (current_ != bar) return;
        current_.clear();
        follow(nullptr);
        emit areaChanged();
    });
    bar->present();
    emit areaChanged();
}

void SnackBarSlot::drop() {
    if (!current_) return;
    SnackBar* bar = current_;
    current_.clear();
    follow(nullptr);
    bar->hide();
    bar->deleteLater();
    emit areaChanged();
}

void SnackBarSlot::follow(QWidget* owner) {
    if (owner_) owner_->removeEventFilter(this);
    owner_ = owner;
    if (owner_) owner_->installEventFilter(this);
}

bool SnackBarSlot::eventFilter(QObject* watched, QEvent* event) {
    // A page covered by another takes its message with it. A page that is
    // closing is hidden first too, but its message tells how its work ended
    // ("saved", "restored"), so it stays: the page is gone by the next turn.
    if (watched == owner_ && event->type() == QEvent::Hide) {
        QTimer::singleShot(0, this, [this, page = QPointer<QWidget>(owner_), bar = QPointer<SnackBar>(current_)] {
            if (page && !page->isVisible() && bar && current_ == bar) drop();
        });
    }
    return false;
}

}  // namespace widgets
