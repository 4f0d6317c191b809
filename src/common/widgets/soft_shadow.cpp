#include "soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <cmath>

#include "blur.h"

namespace widgets {

void SoftShadow::paint(QPainter& painter, const QRectF& rect, qreal radius) const {
    const int pad = static_cast<int>(std::ceil(3 * sigma));
    const QSize size = rect.size().toSize();
    if (size.isEmpty()) return;
    const QString key = QStringLiteral("widgets-shadow-%1x%2-%3-%4-%5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(radius)
                            .arg(sigma)
                            .arg(color.rgba());
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        QImage shape(size + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter p(&shape);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(pad, pad, size.width(), size.height()), radius, radius);
        }
        shadow = QPixmap::fromImage(gaussianBlur(shape, sigma));
        QPixmapCache::insert(key, shadow);
    }
    painter.drawPixmap(rect.topLeft() + offset - QPointF(pad, pad), shadow);
}

}  // namespace widgets
