/*
 * Turns, mirrors and crops pictures, and works out the resulting sizes without touching pixels.
 * The order is fixed: quarter turns, then mirroring, then the crop, so a crop is measured on the
 * picture as already turned and mirrored.
 */
#include "picture_transform.h"

#include <QTransform>

namespace image_editor {

namespace {

// C++ keeps the sign in a remainder, so 4 is added: -1 gives -1, then 3, and one turn back becomes
// three forward.
int normalTurns(int quarterTurns) { return ((quarterTurns % 4) + 4) % 4; }

// Rounds the edges, not the width: 0.4 to 1.6 becomes 0 to 2, two pixels, where rounding the width
// of 1.2 would give one.
QRect scaledRect(const QRectF& rect, qreal scale) {
    const QPoint topLeft(qRound(rect.left() * scale), qRound(rect.top() * scale));
    const QPoint bottomRight(qRound(rect.right() * scale), qRound(rect.bottom() * scale));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

}  // namespace

QSize turnedSize(QSize size, int quarterTurns) { return normalTurns(quarterTurns) % 2 ? size.transposed() : size; }

QRect cropArea(QSize turned, const QRectF& crop) {
    const QRect whole(QPoint(), turned);
    if (crop.isEmpty()) return whole;
    const QRect area = scaledRect(crop, 1).intersected(whole);
    return area.isEmpty() ? whole : area;
}

QSize transformedSize(QSize size, const Transform& transform) {
    return cropArea(turnedSize(size, transform.quarterTurns), transform.crop).size();
}

QImage turnedAndMirrored(const QImage& image, const Transform& transform) {
    QImage out = image;
    if (const int turns = normalTurns(transform.quarterTurns)) out = out.transformed(QTransform().rotate(90.0 * turns));
    if (transform.flipHorizontal || transform.flipVertical)
        out = out.mirrored(transform.flipHorizontal, transform.flipVertical);
    return out;
}

QImage applyTransform(const QImage& image, const Transform& transform, qreal scale) {
    QImage out = turnedAndMirrored(image, transform);
    if (transform.crop.isEmpty()) return out;
    const QRect area = scaledRect(transform.crop, scale).intersected(out.rect());
    // A crop that misses the picture leaves it whole, as in cropArea.
    return area.isEmpty() ? out : out.copy(area);
}

}  // namespace image_editor
