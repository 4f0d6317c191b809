/*
 * Draws a faint full ring with a brighter arc turning on it once a second. The endless animation
 * holds the angle: each change asks for a repaint, which reads the angle back. It runs only
 * between show and hide, so a hidden spinner asks for no repaints.
 */
#include "busy_spinner.h"

#include <QPainter>
#include <QVariantAnimation>

namespace image_editor {

BusySpinner::BusySpinner(const QColor& colour, int diameter, QWidget* parent)
    : QWidget(parent), colour_(colour), turn_(new QVariantAnimation(this)) {
    setFixedSize(diameter, diameter);
    turn_->setStartValue(0.0);
    turn_->setEndValue(360.0);
    turn_->setDuration(1000);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the stroke inside the widget: at 40 pixels the pen is 4 and the ring 32
    // across.
    const qreal pen = width() / 10.0;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = colour_;
    track.setAlphaF(0.2f);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour_, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, so 90 is the top and
    // subtracting turns clockwise.
    const int start = int(90 - turn_->currentValue().toDouble()) * 16;
    painter.drawArc(ring, start, -100 * 16);
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_->start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    turn_->stop();
    QWidget::hideEvent(event);
}

}  // namespace image_editor
