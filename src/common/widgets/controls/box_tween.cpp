/*
 * Moves a button's size and margin from the box shown now to a target, using one reused animation.
 * moveTo() sets both ends, each tick writes the mix into current_, and outerSize() turns that into
 * the button's size hint.
 */
#include "box_tween.h"

#include <QVariantAnimation>
#include <QWidget>
#include <cmath>

namespace widgets {

namespace {

constexpr int kDurationMs = 200;

qreal mix(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

}  // namespace

BoxTween::BoxTween(QWidget* button) : button_(button), animation_(new QVariantAnimation(button)) {
    animation_->setDuration(kDurationMs);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    QObject::connect(animation_, &QVariantAnimation::valueChanged, button, [this](const QVariant& value) {
        const qreal t = value.toReal();
        current_.size = QSizeF(mix(from_.size.width(), to_.size.width(), t),
                               mix(from_.size.height(), to_.size.height(), t));
        current_.margin = QMarginsF(mix(from_.margin.left(), to_.margin.left(), t),
                                    mix(from_.margin.top(), to_.margin.top(), t),
                                    mix(from_.margin.right(), to_.margin.right(), t),
                                    mix(from_.margin.bottom(), to_.margin.bottom(), t));
        button_->updateGeometry();
        // The inner box can move while the outer size stays the same, and then no resize would
        // bring a repaint.
        button_->update();
    });
}

void BoxTween::moveTo(const Box& target) {
    // A repeated target must not restart a glide that is under way.
    if (placed_ && target == to_) return;
    animation_->stop();
    // Starting from the current box keeps a change in mid-glide from jumping.
    from_ = current_;
    to_ = target;
    if (!placed_ || !button_->isVisible()) {
        current_ = target;
        placed_ = true;
        button_->updateGeometry();
        return;
    }
    animation_->start();
}

QSize BoxTween::outerSize() const {
    const QMarginsF& m = current_.margin;
    // Rounded up so that the box is not cut: 46.2 + 3 + 3 becomes 53.
    return {static_cast<int>(std::ceil(current_.size.width() + m.left() + m.right())),
            static_cast<int>(std::ceil(current_.size.height() + m.top() + m.bottom()))};
}

}  // namespace widgets
