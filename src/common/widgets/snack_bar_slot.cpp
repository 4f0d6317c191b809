#include "snack_bar_queue.h"

#include "overlay_host.h"

namespace widgets {

namespace {

constexpr qreal kFrostSigma = 5;

}  // namespace

SnackBarQueue::SnackBarQueue(OverlayHost* host) : QObject(host), host_(host) {}

void SnackBarQueue::enqueue(const QString& text, app::SnackType type) {
    waiting_.push_back({text, type});
    if (!current_) showNext();
}

void SnackBarQueue::showNext() {
    if (waiting_.empty()) return;
    const Message message = waiting_.front();
    waiting_.pop_front();
    const QRect place = SnackBar::restingGeometry(*host_);
    auto* bar = new SnackBar(message.text, message.type, timing_, host_);
    bar->setBackdrop(host_->blurredWindow(kFrostSigma, place));
    current_ = bar;
    connect(bar, &SnackBar::moved, this, &SnackBarQueue::areaChanged);
    connect(bar, &SnackBar::gone, this, [this] {
        current_.clear();
        emit areaChanged();
        showNext();
    });
    bar->present();
    emit areaChanged();
}

}  // namespace widgets
