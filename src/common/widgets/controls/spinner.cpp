/*
 * Turns an arc by a looping animation that stores the angle and asks for a repaint, and ties that
 * animation to the show and hide events so that it does not run while the spinner is hidden.
 */
#include "spinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace widgets {

Spinner::Spinner(int side, QColor color, qreal stroke, QWidget* parent)
    : QWidget(parent), side_(side), color_(color), stroke_(stroke), turn_(new QVariantAnimation(this)) {
    setFixedSize(side, side);
    // Lets a click on the arc reach the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_->setStartValue(0);
    turn_->setEndValue(360);
    turn_->setDuration(1000);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toInt();
        update();
    });
}

void Spinner::setSide(int side) {
    if (side == side_) return;
    side_ = side;
    setFixedSize(side, side);
}

void Spinner::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void Spinner::centreIn(const QRect& box) {
    move(box.left() + (box.width() - side_) / 2, box.top() + (box.height() - side_) / 2);
}

void Spinner::paintArc(QPainter& painter, const QRectF& rect, int angle, const QColor& color, qreal stroke) {
    // The painter may belong to a button that goes on drawing, so its pen and hints are restored
    // at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width lies outside the path, so a stroke of 1.5 is inset by 1.75 to stay
    // whole.
    const qreal inset = stroke / 2 + 1;
    // Qt counts arcs in sixteenths of a degree, counter-clockwise.
    painter.drawArc(rect.adjusted(inset, inset, -inset, -inset), -angle * 16, 270 * 16);
    painter.restore();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintArc(painter, rect(), angle_, color_, stroke_);
}

void Spinner::showEvent(QShowEvent*) { turn_->start(); }
void Spinner::hideEvent(QHideEvent*) { turn_->stop(); }

}  // namespace widgets
