/*
 * A repeating timer calls advance, which runs a slide whose value becomes shift_. When the slide
 * finishes, the next page becomes current and shift_ returns to 0 before turned is emitted, so
 * listeners find the state at rest.
 */
#include "carousel_turn.h"

#include <QTimer>
#include <QVariantAnimation>

namespace widgets {

CarouselTurn::CarouselTurn(int turnMs, int transitionMs, QEasingCurve curve, QObject* parent)
    : QObject(parent), timer_(new QTimer(this)), slide_(new QVariantAnimation(this)) {
    slide_->setStartValue(0.0);
    slide_->setEndValue(1.0);
    slide_->setDuration(transitionMs);
    slide_->setEasingCurve(curve);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shift_ = value.toReal();
        emit moved();
    });
    connect(slide_, &QVariantAnimation::finished, this, [this] {
        current_ = count_ > 0 ? (current_ + 1) % count_ : 0;
        shift_ = 0;
        emit turned();
    });
    timer_->setInterval(turnMs);
    connect(timer_, &QTimer::timeout, this, &CarouselTurn::advance);
}

void CarouselTurn::reset(int count) {
    count_ = count;
    // A stopped animation emits no finished, so the middle page does not move on.
    slide_->stop();
    shift_ = 0;
    if (current_ >= count_) current_ = 0;
    if (count_ > 1)
        timer_->start();
    else
        timer_->stop();
}

void CarouselTurn::advance() {
    if (count_ > 1 && slide_->state() != QAbstractAnimation::Running) slide_->start();
}

int CarouselTurn::pageAt(int slot) const {
    // Adding count_ keeps the remainder from being negative: with 3 pages and page 0 in the
    // middle, slot 0 shows page 2.
    return count_ > 0 ? ((current_ + slot - 1) % count_ + count_) % count_ : 0;
}

}  // namespace widgets
