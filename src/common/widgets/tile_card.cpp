#include "tile_card.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

#include "brand.h"
#include "common/shape/row_waves.h"
#include "soft_shadow.h"

namespace widgets {

namespace {

const SoftShadow kShadow{.color = QColor(16, 24, 40, 26), .offset = {0, 2}, .sigma = 3};

bool whole(qreal value) { return value == std::floor(value); }

}  // namespace

// A list repaints a dozen cards for each key typed, and drawn anew each
// costs its shadow, its clipped waves and an antialiased stroke: so each
// look is drawn once into a picture and copied after. A painter that scales
// or turns, or a card off the pixel grid, gets the card drawn.
void TileCard::paint(QPainter& painter, const QRectF& card) const {
    const QTransform& transform = painter.deviceTransform();
    const QPointF at = transform.map(card.topLeft());
    if (transform.type() > QTransform::TxTranslate || !whole(at.x()) || !whole(at.y()) || !whole(card.width()) ||
        !whole(card.height()) || !painter.device())
        return draw(painter, card);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int pad = kShadow.padding() + 4;
    const QString key = QStringLiteral("tile-card %1x%2 %3 %4 %5 %6 %7 %8")
                            .arg(card.width())
                            .arg(card.height())
                            .arg(waveColor.rgba(), 0, 16)
                            .arg(waveHeight)
                            .arg(windowWidth)
                            .arg(focused)
                            .arg(border ? QString::number(border->rgba(), 16) : QStringLiteral("-"))
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        const QSizeF extent = card.size() + QSizeF(2 * pad, 2 * pad);
        picture = QPixmap((extent * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        draw(onPicture, QRectF(QPointF(pad, pad), card.size()));
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(card.topLeft() - QPointF(pad, pad), picture);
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
