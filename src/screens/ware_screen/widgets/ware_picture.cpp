/*
 * Loads a picture file scaled and cropped to an exact size, caches the result, and paints it
 * clipped to rounded corners. paint asks cover for the pixmap and draws an icon on a grey ground
 * when it gets none, choosing the icon by whether there was a path at all.
 */
#include "ware_picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include "common/widgets/material_icon.h"

namespace ware {

std::optional<QPixmap> WarePicture::cover(const std::optional<std::string>& path, QSize size) {
    if (!hasPath(path) || size.isEmpty()) return std::nullopt;
    const QString file = QString::fromStdString(*path);
    const QString key = QStringLiteral("ware:%1:%2x%3").arg(file).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    // A null pixmap found here is a failure remembered from an earlier read, so it gives none
    // without touching the file.
    if (QPixmapCache::find(key, &pixmap)) return pixmap.isNull() ? std::nullopt : std::optional(pixmap);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize original = reader.size();
    // Scaling while reading spares decoding to full size where the format allows it. The picture
    // is made to cover the size: 400x200 for a 100x100 tile is read as 200x100, and the crop below
    // then starts at x = (200 - 100) / 2 = 50.
    if (original.isValid()) reader.setScaledSize(original.scaled(size, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (!image.isNull()) {
        const QRect middle(QPoint((image.width() - size.width()) / 2, (image.height() - size.height()) / 2), size);
        pixmap = QPixmap::fromImage(image.copy(middle));
    }
    QPixmapCache::insert(key, pixmap);  // a failure too: an unreadable file is not read on every paint
    return pixmap.isNull() ? std::nullopt : std::optional(pixmap);
}

void WarePicture::paint(QPainter& painter, const QRectF& rect, const std::optional<std::string>& path, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    painter.setClipPath(clip);
    const auto picture = cover(path, rect.size().toSize());
    if (picture) {
        painter.drawPixmap(rect.topLeft(), *picture);
    } else {
        painter.fillRect(rect, QColor(0xEC, 0xEF, 0xF1));
        // The icon takes 45% of the shorter side, so it fits whatever the shape: 27 in a 100x60
        // rect.
        const qreal side = std::min(rect.width(), rect.height()) * 0.45;
        const QRectF icon(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        // Icons rather than glyphs: each size is drawn once, not shaped for every tile painted.
        static const QIcon missing = widgets::materialIcon(QStringLiteral("image"), QColor(0x90, 0xA4, 0xAE));
        static const QIcon broken = widgets::materialIcon(QStringLiteral("broken_image"), QColor(0x90, 0xA4, 0xAE));
        (hasPath(path) ? broken : missing).paint(&painter, icon.toRect());
    }
    painter.restore();
}

}  // namespace ware
