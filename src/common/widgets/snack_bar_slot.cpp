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
    if (watched != owner_) return false;
    // A page that closes leaves its message behind: it tells how the page's
    // work ended ("saved", "restored"). The close may come after the page was
    // hidden in the same turn (a whole stack replaced), and the page itself
    // may still exist when the hide is weighed, so only the close says so.
    if (event->type() == QEvent::Close) follow(nullptr);
    // A page covered by another takes its message with it, once the turn
    // that hid it has shown whether it closed.
    if (event->type() == QEvent::Hide) {
        QTimer::singleShot(0, this, [this, page = QPointer<QWidget>(owner_), bar = QPointer<SnackBar>(current_)] {
            if (page && owner_ == page && !page->isVisible() && bar && current_ == bar) drop();
        });
    }
    return false;
}

}  // namespace widgets
