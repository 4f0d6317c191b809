#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

#include "compression_settings.h"

namespace imaging {

// The size a picture of `source` takes to fit within `box` with its
// proportions kept; never larger than the picture itself, never below one
// pixel on a side.
QSize fittedSize(const QSize& source, const QSize& box);

// The picture in `bytes` as a JPEG that fits within the settings' width and
// height, with the settings' quality (cut to 0..100). Transparent parts are
// laid over white first, as JPEG has no transparency. None when the bytes
// hold no picture that can be read, or the JPEG cannot be written. Safe to
// call from any thread.
std::optional<QByteArray> compressImage(const QByteArray& bytes, const CompressionSettings& settings);

}  // namespace imaging
