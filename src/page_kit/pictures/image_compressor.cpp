/*
 * Turns encoded picture bytes into a JPEG that fits a given box. compressImage decodes the bytes,
 * asks fittedSize for the target, scales if the size differs, lays transparency over white and
 * encodes into memory. A failed decode or write ends in none, and no state is kept between calls.
 */
#include "image_compressor.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace imaging {

namespace {

std::optional<QImage> decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    // A photo taken sideways is stored sideways with a note to turn it.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

// JPEG keeps no transparency: what shows through becomes white, not black.
QImage overWhite(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

}  // namespace

QSize fittedSize(const QSize& source, const QSize& box) {
    const QSize bounds(std::max(1, box.width()), std::max(1, box.height()));
    // A picture that already fits keeps its size; 4000x3000 in an 800x800 box goes on and becomes
    // 800x600.
    if (source.width() <= bounds.width() && source.height() <= bounds.height()) return source;
    const QSize scaled = source.scaled(bounds, Qt::KeepAspectRatio);
    // Whole-number scaling can bring the short side down to 0: 10000x5 in a 100x100 box gives
    // 100x0, raised here to 100x1.
    return {std::max(1, scaled.width()), std::max(1, scaled.height())};
}

std::optional<QByteArray> compressImage(const QByteArray& bytes, const CompressionSettings& settings) {
    const std::optional<QImage> decoded = decode(bytes);
    if (!decoded) return std::nullopt;
    const QSize target = fittedSize(decoded->size(), QSize(settings.width, settings.height));
    QImage picture = target == decoded->size()
                         ? *decoded
                         : decoded->scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Done after scaling, so a reduced picture is painted at its smaller size.
    picture = picture.hasAlphaChannel() ? overWhite(picture) : picture;

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(settings.quality, 0, 100));
    if (!writer.write(picture)) return std::nullopt;
    return out;
}

}  // namespace imaging
