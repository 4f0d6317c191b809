#include "tile_card.h"

#include <QPainter>
#include <QPainterPath>

#include "brand.h"
#include "common/shape/row_waves.h"
#include "soft_shadow.h"

namespace widgets {

void TileCard::paint(QPainter& painter, const QRectF& card) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SoftShadow{.color = QColor(16, 24, 40, 26), .offset = {0, 2}, .sigma = 3}.paint(painter, card, kRadius);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    painter.fillPath(shape, Qt::white);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    paintRowWaves(painter, card, waveColor, waveHeight, windowWidth);
    painter.restore();
    if (border && !focused)
        painter.setPen(QPen(*border, 1.5));
    else
        painter.setPen(focused ? QPen(kBrandColor, 2) : QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = focused ? 1 : 0.5;
    painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), kRadius - inset, kRadius - inset);
    painter.restore();
}

}  // namespace widgets
