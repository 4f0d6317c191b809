/*
 * Reads pictures at a bounded size and paints them centred in a rectangle. Both readers go through
 * readBounded, and both paint methods work out a logical size and take a pixmap for it from
 * scaled(), which keeps one copy between repaints. A picture that could not be read stays null and
 * paints nothing.
 */
#include "picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace imaging {

namespace {

QImage readBounded(QImageReader& reader, int longestSide) {
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // The size is asked for before decoding, so the reader can deliver the smaller picture
    // directly: 4000x3000 with a limit of 1600 is read as 1600x1200. The box is square, so a later
    // quarter turn keeps within the limit. When the format reports no size, the picture is read at
    // full size.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > longestSide)
        reader.setScaledSize(stored.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

}  // namespace

Picture Picture::fromFile(const QString& path, int longestSide) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    return Picture(readBounded(reader, longestSide));
}

Picture Picture::fromBytes(const QByteArray& bytes, int longestSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    return Picture(readBounded(reader, longestSide));
}

// Sizes are compared in device pixels: 100x50 at ratio 2 needs a 200x100 pixmap. The reference
// points at the single kept copy, which a later call may replace.
const QPixmap& Picture::scaled(const QSize& size, qreal ratio) const {
    const QSize device = size * ratio;
    if (scaled_.isNull() || scaled_.size() != device) {
        scaled_ = QPixmap::fromImage(image_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    return scaled_;
}

void Picture::paintCover(QPainter& painter, const QRectF& rect, qreal radius) const {
    if (isNull() || rect.isEmpty()) return;
    // Expanding makes the shorter fit overflow: 400x300 over a 100x100 rectangle becomes about
    // 133x100, centred, and the clip cuts the sides.
    const QSizeF covering = QSizeF(size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(), covering);
    target.moveCenter(rect.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    painter.setClipPath(clip, Qt::IntersectClip);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(target.topLeft(), scaled(QSize(std::ceil(covering.width()), std::ceil(covering.height())), ratio));
    painter.restore();
}

void Picture::paintFitted(QPainter& painter, const QRectF& rect) const {
    if (isNull() || rect.isEmpty()) return;
    QSizeF fitted = QSizeF(size());
    if (fitted.width() > rect.width() || fitted.height() > rect.height())
        fitted = fitted.scaled(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), fitted);
    target.moveCenter(rect.center());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounding a very thin picture could give 0 pixels on one side, so each side is held at 1 or
    // more.
    const QSize whole(std::max(1, int(std::lround(fitted.width()))), std::max(1, int(std::lround(fitted.height()))));
    painter.drawPixmap(target.topLeft(), scaled(whole, ratio));
}

}  // namespace imaging
