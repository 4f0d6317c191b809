/*
 * Builds 3x4 colour maps, folds them together and runs them over the pixels of an image. The
 * factories each fill a matrix, after() multiplies two into one, and applyTo() sends each pixel
 * through map(). Values stay unrounded doubles until map() rounds and clamps them, so a folded
 * chain loses nothing between its links.
 */
#include "colour_matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace image_editor {

namespace {

// Rec. 709 luma weights: grey keeps the brightness the eye sees.
constexpr double kLumaR = 0.2126, kLumaG = 0.7152, kLumaB = 0.0722;

// Rounds before clamping, so 254.6 becomes 255 and -3.2 becomes 0.
int clampChannel(double value) { return std::clamp(int(std::lround(value)), 0, 255); }

}  // namespace

ColourMatrix::ColourMatrix() : ColourMatrix({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}) {}

ColourMatrix::ColourMatrix(Row red, Row green, Row blue) : rows_{red, green, blue} {}

ColourMatrix ColourMatrix::scale(double r, double g, double b) { return {{r, 0, 0, 0}, {0, g, 0, 0}, {0, 0, b, 0}}; }

ColourMatrix ColourMatrix::offset(double r, double g, double b) { return {{1, 0, 0, r}, {0, 1, 0, g}, {0, 0, 1, b}}; }

// Each row adds up to 1, so greys keep their value at any factor. With factor 0 the rows are
// equal: pure red 255 gives 0.2126 * 255, about 54, in all three channels.
ColourMatrix ColourMatrix::saturation(double factor) {
    const double rest = 1 - factor;
    return {{kLumaR * rest + factor, kLumaG * rest, kLumaB * rest, 0},
            {kLumaR * rest, kLumaG * rest + factor, kLumaB * rest, 0},
            {kLumaR * rest, kLumaG * rest, kLumaB * rest + factor, 0}};
}

ColourMatrix ColourMatrix::hueRotation(double degrees) {
    // A rotation about the (1,1,1) axis of the colour cube.
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // With these terms each row adds up to c + 3k = 1, so greys do not move. At 120 degrees c is
    // -0.5 while k and t are 0.5, which leaves a pure swap of channels: red turns into green.
    const double k = (1 - c) / 3;
    const double t = std::sqrt(1.0 / 3) * s;
    return {{c + k, k - t, k + t, 0}, {k + t, c + k, k - t, 0}, {k - t, k + t, c + k, 0}};
}

ColourMatrix ColourMatrix::contrast(double factor, double pivot) {
    // Keeps the pivot fixed, since pivot * factor + pivot * (1 - factor) is the pivot again.
    // Factor 1.1 around 128 gives a shift of -12.8.
    const double shift = pivot * (1 - factor);
    return {{factor, 0, 0, shift}, {0, factor, 0, shift}, {0, 0, factor, shift}};
}

ColourMatrix ColourMatrix::after(const ColourMatrix& first) const {
    ColourMatrix out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The offset column also takes this map's own offset, as if both matrices had a fourth
            // row 0, 0, 0, 1. Order matters: an offset of 14 after a scale of 1.06 stays 14, the
            // other way round it becomes 14.84.
            double sum = j == 3 ? rows_[i][3] : 0;
            for (int k = 0; k < 3; ++k) sum += rows_[i][k] * first.rows_[k][j];
            out.rows_[i][j] = sum;
        }
    }
    return out;
}

// The tolerance absorbs the rounding error that products of neutral maps can leave.
bool ColourMatrix::isIdentity() const {
    const ColourMatrix identity;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::abs(rows_[i][j] - identity.rows_[i][j]) > 1e-9) return false;
    return true;
}

QRgb ColourMatrix::map(QRgb colour) const {
    const double in[3] = {double(qRed(colour)), double(qGreen(colour)), double(qBlue(colour))};
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = clampChannel(rows_[i][0] * in[0] + rows_[i][1] * in[1] + rows_[i][2] * in[2] + rows_[i][3]);
    return qRgba(out[0], out[1], out[2], qAlpha(colour));
}

void ColourMatrix::applyTo(QImage& image) const {
    if (isIdentity() || image.isNull()) return;
    // The loop below reads each pixel as a plain QRgb, so other layouts, premultiplied alpha among
    // them, are converted first. An image that returned early above keeps its format.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = map(line[x]);
    }
}

}  // namespace image_editor
