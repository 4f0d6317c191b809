#pragma once

#include <QImage>

namespace widgets {

// A Gaussian-like blur (three box passes) of `source`; `sigma` is in logical
// pixels and follows the image's device pixel ratio. Wide blurs work on a
// reduced copy, which the blur itself hides, so a whole window blurs in a few
// milliseconds. Edges are clamped, so the borders stay opaque.
QImage gaussianBlur(const QImage& source, qreal sigma);

}  // namespace widgets
