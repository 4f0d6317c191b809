#include "soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <cmath>
#include <functional>
#include <qdrawutil.h>

#include "blur.h"
#include "cached_look.h"

namespace widgets {

namespace {

// The shape, padded by `pad` on every side, blurred.
QPixmap blurredShape(QSize size, int pad, qreal radius, qreal sigma, const QColor& color) {
    QImage shape(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
    }
    return QPixmap::fromImage(gaussianBlur(shape, sigma));
}

QPixmap cachedShadow(const QString& key, const std::function<QPixmap()>& make) {
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = make();
        keepLook(key, pixmap);
    }
    return pixmap;
}

}  // namespace

int SoftShadow::padding() const { return static_cast<int>(std::ceil(3 * sigma)); }

int SoftShadow::cornerBlock(qreal radius) const {
    // The blur reaches `pad` on each side, so a pixel at least the corner's
    // radius and one reach in from a corner sees straight edges only: from
    // there on every row (or column) of the shadow is the same.
    return static_cast<int>(std::ceil(radius)) + 2 * padding();
}

void SoftShadow::paint(QPainter& painter, const QRectF& rect, qreal radius) const {
    const int pad = padding();
    const QSize size = rect.size().toSize();
    if (size.isEmpty()) return;
    const QString look = QStringLiteral("%1-%2-%3").arg(radius).arg(sigma).arg(color.rgba());
    const QPointF at = rect.topLeft() + offset - QPointF(pad, pad);
    const int block = cornerBlock(radius);
    // Rows of every height, and cards that grow, would each blur a shadow of
    // their own size; above the smallest size that has a straight middle, one
    // blurred shape per look is cut in nine and its middle stretched.
    const int smallest = 2 * (block - pad) + 1;
    if (size.width() < smallest || size.height() < smallest) {
        const QString key = QStringLiteral("widgets-shadow-%1x%2-").arg(size.width()).arg(size.height()) + look;
        painter.drawPixmap(at, cachedShadow(key, [&] { return blurredShape(size, pad, radius, sigma, color); }));
        return;
    }
    const QPixmap nine = cachedShadow(QStringLiteral("widgets-shadow-nine-") + look, [&] {
        return blurredShape(QSize(smallest, smallest), pad, radius, sigma, color);
    });
    const QRect target(at.toPoint(), size + QSize(2 * pad, 2 * pad));
    const QMargins corners(block, block, block, block);
    qDrawBorderPixmap(&painter, target, corners, nine);
}

}  // namespace widgets
