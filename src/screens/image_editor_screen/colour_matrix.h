#pragma once

#include <QImage>
#include <array>

namespace image_editor {

// An affine map of colours: each output channel is a weighted sum of the red,
// green and blue inputs plus an offset, on the 0..255 scale. Filters and
// colour adjustments are all of this kind, so any chain of them folds into
// one matrix and the picture is walked once.
class ColourMatrix {
public:
    using Row = std::array<double, 4>;  // weights of r, g, b and the offset

    ColourMatrix();  // identity
    ColourMatrix(Row red, Row green, Row blue);

    static ColourMatrix scale(double r, double g, double b);
    static ColourMatrix offset(double r, double g, double b);
    // Scales each channel's distance from the pixel's luma: 0 gives grey, 1
    // leaves the colour as it is, above 1 makes it more vivid.
    static ColourMatrix saturation(double factor);
    // A turn of the hue circle by `degrees`, about the grey axis.
    static ColourMatrix hueRotation(double degrees);
    // Spreads the channels around `pivot` by `factor`.
    static ColourMatrix contrast(double factor, double pivot = 128);

    // This map applied after `first`.
    ColourMatrix after(const ColourMatrix& first) const;
    bool isIdentity() const;

    // The colour's channels, mapped and clamped to 0..255.
    QRgb map(QRgb colour) const;
    // Maps every pixel; alpha is kept.
    void applyTo(QImage& image) const;

private:
    std::array<Row, 3> rows_;
};

}  // namespace image_editor
