/*
 * Blurs an image in steps: gaussianBlur shrinks a premultiplied copy by a whole factor, boxWidths
 * turns the sigma that is left into three box widths, boxBlur runs each over the rows and then the
 * columns, and the result is scaled back to the source's size. blurLine keeps a running sum along
 * a line, so a wider radius adds no work per pixel.
 */
#include "blur.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <vector>

namespace widgets {

namespace {

constexpr int kPasses = 3;
// Sigma left for the box passes after reduction; enough to hide the scaling.
constexpr qreal kReducedSigma = 2.5;

// Box widths whose three passes together approximate a Gaussian of `sigma`.
std::array<int, kPasses> boxWidths(qreal sigma) {
    // For a sigma of 3 the ideal width is about 6.08, so lower drops from 6 to 5 and upper is 7;
    // lowerCount is 1.5, m rounds to 2, and the passes are 5, 5 and 7 wide. Odd widths give each
    // box a middle pixel.
    const qreal ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const qreal lowerCount =
        (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) / (-4.0 * lower - 4);
    const int m = qRound(lowerCount);
    std::array<int, kPasses> widths{};
    for (int i = 0; i < kPasses; ++i) widths[i] = i < m ? lower : upper;
    return widths;
}

// One box pass over `count` pixels `stride` apart, edges clamped.
void blurLine(QRgb* pixels, int count, int stride, int radius, std::vector<QRgb>& line) {
    // Copied out first, because pixels are overwritten here while later sums still need their old
    // values.
    line.resize(count);
    for (int i = 0; i < count; ++i) line[i] = pixels[i * stride];
    const int width = 2 * radius + 1;
    auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
    int sum[4] = {0, 0, 0, 0};
    for (int i = -radius; i <= radius; ++i) {
        const QRgb p = at(i);
        sum[0] += qAlpha(p), sum[1] += qRed(p), sum[2] += qGreen(p), sum[3] += qBlue(p);
    }
    for (int i = 0; i < count; ++i) {
        pixels[i * stride] = qRgba(sum[1] / width, sum[2] / width, sum[3] / width, sum[0] / width);
        const QRgb in = at(i + radius + 1);
        const QRgb out = at(i - radius);
        sum[0] += qAlpha(in) - qAlpha(out);
        sum[1] += qRed(in) - qRed(out);
        sum[2] += qGreen(in) - qGreen(out);
        sum[3] += qBlue(in) - qBlue(out);
    }
}

void boxBlur(QImage& image, int radius) {
    if (radius < 1) return;
    // bits() detaches the image, so a source that shares its pixels with this copy stays
    // unchanged.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    std::vector<QRgb> line;
    for (int y = 0; y < image.height(); ++y) blurLine(pixels + y * stride, image.width(), 1, radius, line);
    for (int x = 0; x < image.width(); ++x) blurLine(pixels + x, image.height(), stride, radius, line);
}

}  // namespace

QImage gaussianBlur(const QImage& source, qreal sigma) {
    if (source.isNull() || sigma <= 0) return source;
    const qreal pixelSigma = sigma * source.devicePixelRatio();
    // A pixel sigma of 10 gives factor 4 and leaves 2.5 for the boxes; below 5 the factor is 1 and
    // the image keeps its size.
    const int factor = std::max(1, int(pixelSigma / kReducedSigma));
    const QSize reducedSize = (source.size() / factor).expandedTo({1, 1});
    QImage work = source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                      .scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int width : boxWidths(pixelSigma / factor)) boxBlur(work, (width - 1) / 2);
    QImage result = factor == 1 ? work : work.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(source.devicePixelRatio());
    return result;
}

}  // namespace widgets
