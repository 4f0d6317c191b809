/*
 * Caps a compression box at a picture's own size and reads typed dimensions, refusing any text
 * that is not a positive int.
 */
#include "compression_settings.h"

#include <QString>
#include <algorithm>

#include "common/persian_digits.h"

namespace imaging {

CompressionSettings CompressionSettings::fittedTo(int pictureWidth, int pictureHeight) const {
    CompressionSettings fitted = *this;
    if (pictureWidth <= 0 || pictureHeight <= 0) return fitted;
    // Each side is capped on its own: 800 × 600 for a 1000 × 300 picture becomes 800 × 300.
    fitted.width = std::min(width, pictureWidth);
    fitted.height = std::min(height, pictureHeight);
    return fitted;
}

std::optional<int> readDimension(QStringView text) {
    const QString digits = common::toAsciiDigits(text).trimmed();
    // Digits only, because toInt alone would accept a sign.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool fits = false;
    const int value = digits.toInt(&fits);
    if (!fits || value <= 0) return std::nullopt;
    return value;
}

}  // namespace imaging
