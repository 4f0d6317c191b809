/*
 * Paints the card's background and outline, inset by half a pixel so that the outline is not cut
 * off.
 */
#include "white_card.h"

#include <QPainter>

namespace backup {

void WhiteCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0, 0, 0, 30));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

}  // namespace backup
