#include "tile_card.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "brand.h"
#include "cached_look.h"
#include "common/shape/row_waves.h"
#include "soft_shadow.h"

namespace widgets {

namespace {

const SoftShadow kShadow{.color = QColor(16, 24, 40, 26), .offset = {0, 2}, .sigma = 3};

}  // namespace

// A list repaints a dozen cards for each key typed, and drawn anew each
// costs its shadow, its clipped waves and an antialiased stroke: so each
// look is drawn once into a picture and copied after.
void TileCard::paint(QPainter& painter, const QRectF& card) const {
    const QString look = QStringLiteral("tile-card %1 %2 %3 %4 %5")
                             .arg(waveColor.rgba(), 0, 16)
                             .arg(waveHeight)
                             .arg(windowWidth)
                             .arg(focused)
                             .arg(border ? QString::number(border->rgba(), 16) : QStringLiteral("-"));
    paintCachedLook(painter, card, kShadow.padding() + 4, look,
                    [this](QPainter& onto, const QRectF& at) { draw(onto, at); });
}

void TileCard::draw(QPainter& painter, const QRectF& card) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    kShadow.paint(painter, card, kRadius);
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
