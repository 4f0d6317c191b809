#pragma once

#include <QStringView>
#include <optional>

namespace imaging {

// What a compression run is asked for: the largest width and height of the
// result in pixels, and the JPEG quality from 0 to 100.
struct CompressionSettings {
    int width = 800;
    int height = 600;
    int quality = 70;

    // The box no larger than the picture: a 640 × 480 picture is offered
    // 640 × 480, not a box it would never fill. An unknown size (not
    // positive) leaves the box as it is.
    CompressionSettings fittedTo(int pictureWidth, int pictureHeight) const;

    friend bool operator==(const CompressionSettings&, const CompressionSettings&) = default;
};

// A width or height typed into a field: a whole number above 0 in ASCII,
// Persian or Arabic-Indic digits, blanks around it ignored. None for any
// other text (empty, 0, signs, letters, a number too large to hold).
std::optional<int> readDimension(QStringView text);

}  // namespace imaging
