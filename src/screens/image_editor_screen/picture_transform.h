#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "edit_operation.h"

namespace image_editor {

// The size of a picture after its quarter turns, before any crop.
QSize turnedSize(QSize size, int quarterTurns);
// The crop in whole pixels within a turned picture of `size`; the whole
// picture when the crop is empty or lies outside it.
QRect cropArea(QSize turned, const QRectF& crop);
// The full-resolution size of a picture of `size` after the transform.
QSize transformedSize(QSize size, const Transform& transform);

// The picture turned and mirrored, not cropped.
QImage turnedAndMirrored(const QImage& image, const Transform& transform);
// The picture transformed; `scale` is the picture's size against full
// resolution, by which the crop is scaled.
QImage applyTransform(const QImage& image, const Transform& transform, qreal scale = 1);

}  // namespace image_editor
