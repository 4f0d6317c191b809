/*
 * Draws a press as a growing circle of colour and leaves the rest of the button's look to
 * subclasses. A press starts one animation, which drives the circle's size, and a release starts
 * another, which takes its strength down to nothing. Both only store a value and ask for a
 * repaint; a subclass's paint code then calls paintInk() to show the current state.
 */
#include "ink_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/widgets/controls/keyboard_focus.h"

namespace home {

namespace {

constexpr int kSpreadMs = 260;
constexpr int kFadeMs = 220;

}  // namespace

InkButton::InkButton(qreal reach, const QColor& ink, QWidget* parent)
    : QAbstractButton(parent), reach_(reach), ink_(ink) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    spreading_.setDuration(kSpreadMs);
    spreading_.setStartValue(0.0);
    spreading_.setEndValue(1.0);
    spreading_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&spreading_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        spread_ = value.toReal();
        update();
    });
    // The start value is missing here because each release sets it from the strength of that
    // moment.
    fading_.setDuration(kFadeMs);
    fading_.setEndValue(0.0);
    connect(&fading_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        strength_ = value.toReal();
        update();
    });
}

void InkButton::paintInk(QPainter& painter, const QPainterPath& clip) const {
    if (strength_ <= 0) return;
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    QColor ink = ink_;
    ink.setAlphaF(ink_.alphaF() * strength_);
    painter.setBrush(ink);
    // The circle starts at 30 % of the reach instead of as a point: with a reach of 100 the radius
    // is 30 at first, 65 at half spread and 100 at the end.
    const qreal radius = reach_ * (0.3 + 0.7 * spread_);
    painter.drawEllipse(centre_, radius, radius);
    painter.restore();
}

void InkButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    // The base class decides whether the press counts; a right click on a button that is up leaves
    // it up, and no ink starts.
    if (!isDown()) return;
    // A fade left over from the last press would go on lowering strength_ under the new ink.
    fading_.stop();
    centre_ = event->position();
    strength_ = 1;
    spreading_.stop();
    spreading_.start();
}

void InkButton::mouseReleaseEvent(QMouseEvent* event) {
    if (strength_ > 0) {
        fading_.setStartValue(strength_);
        fading_.start();
    }
    // The base class emits clicked() from here, so the fade is already running when the handlers
    // are called.
    QAbstractButton::mouseReleaseEvent(event);
}

void InkButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void InkButton::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = widgets::isKeyboardFocus(event->reason());
    QAbstractButton::focusInEvent(event);
}

}  // namespace home
