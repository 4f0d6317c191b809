/*
 * Shows one notice as a tappable card, leaving the drawing to paintNoticeTile. A left press sets
 * pressed_, which darkens the card, and the release clears it and runs the tap callback.
 */
#include "notice_tile.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace notice {

NoticeTile::NoticeTile(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void NoticeTile::setLook(NoticeTileLook look) {
    look_ = std::move(look);
    setAccessibleName(look_.title);
    update();
}

void NoticeTile::setCornerRadius(qreal radius) {
    cornerRadius_ = radius;
    update();
}

void NoticeTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF card = QRectF(rect()).adjusted(kTileMargin, kTileMargin, -kTileMargin, -kTileMargin);
    paintNoticeTile(painter, card, look_, layoutDirection(), cornerRadius_);
    // The tap's feedback: the card darkens while pressed.
    if (pressed_) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(card, cornerRadius_, cornerRadius_);
        painter.fillPath(shape, QColor(0, 0, 0, 40));
    }
}

void NoticeTile::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to the base class, which ignores the event so that a parent can take it.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void NoticeTile::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    // The release also arrives here when the pointer has left the tile, and then it cancels the
    // tap. The callback comes last, after the pressed state is cleared.
    if (rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace notice
