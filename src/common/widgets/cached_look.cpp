/*
 * Draws a look once into a pixmap and stamps it on later paints. paintCachedLook builds a key,
 * looks it up in QPixmapCache and on a miss draws the picture and hands it to keepLook, which
 * notes the key so that dropCachedLooks can remove just these pictures. The cache may drop a
 * picture at any time, which costs only a new drawing.
 */
#include "cached_look.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSet>
#include <cmath>

namespace widgets {

namespace {

bool onWholePixel(qreal value) { return value == std::floor(value); }

// The keys of the pictures kept since the last drop; some may have left the
// cache already. Read and written on the window's thread alone, as the cache is.
QSet<QString>& keptLookKeys() {
    static QSet<QString> keys;
    return keys;
}

}  // namespace

void paintCachedLook(QPainter& painter, const QRectF& rect, int pad, const QString& look,
                     const std::function<void(QPainter&, const QRectF&)>& draw) {
    const QTransform& transform = painter.deviceTransform();
    const QPointF at = transform.map(rect.topLeft());
    const bool onScreen = painter.device() && painter.paintEngine() &&
                          painter.paintEngine()->type() == QPaintEngine::Raster &&
                          transform.type() <= QTransform::TxTranslate;
    if (!onScreen || !onWholePixel(at.x()) || !onWholePixel(at.y()) || !onWholePixel(rect.width()) ||
        !onWholePixel(rect.height()))
        return draw(painter, rect);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The key holds the look, size, pixel ratio and antialiasing. Whatever else changes the
    // picture, the pad and colours included, must be told apart by look.
    const QString key = QStringLiteral("%1 %2x%3 %4 %5")
                            .arg(look)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(ratio)
                            .arg(painter.testRenderHint(QPainter::Antialiasing));
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // A 200 by 80 rectangle with a pad of 8 at ratio 1.5 needs 216 by 96 logical pixels, so
        // 324 by 144 real ones.
        const QSizeF extent = rect.size() + QSizeF(2 * pad, 2 * pad);
        picture = QPixmap((extent * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        onPicture.setRenderHints(painter.renderHints());
        draw(onPicture, QRectF(QPointF(pad, pad), rect.size()));
        onPicture.end();
        keepLook(key, picture);
    }
    painter.drawPixmap(rect.topLeft() - QPointF(pad, pad), picture);
}

void keepLook(const QString& key, const QPixmap& picture) {
    // insert fails for a picture too large for the cache; its key is then not noted, and the look
    // is drawn anew at the next paint.
    if (QPixmapCache::insert(key, picture)) keptLookKeys().insert(key);
}

void dropCachedLooks() {
    for (const QString& key : std::as_const(keptLookKeys())) QPixmapCache::remove(key);
    keptLookKeys().clear();
}

}  // namespace widgets
