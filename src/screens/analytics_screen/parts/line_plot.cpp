/*
 * Draws the lines of a chart from a cached picture. setPoints() takes points in the data's own
 * units and place() the plot's rectangle with the range it covers; either has placeLine() map the
 * points to the plot and split them into strokes, then drops the picture. The next paint() makes
 * it anew, and later paints only copy it.
 */
#include "line_plot.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace analytics {

LinePlot::LinePlot(std::array<QColor, kLines> colors, QGraphicsItem* parent)
    : QGraphicsItem(parent), colors_(colors) {}

// The line has to lie between 0 and kLines - 1, as it is used directly as an index.
void LinePlot::setPoints(int line, std::vector<QPointF> points) {
    const auto index = static_cast<std::size_t>(line);
    points_[index] = std::move(points);
    placeLine(index);
    changed();
}

// Only drops the picture, so several changes before the next paint cost a single drawing.
void LinePlot::changed() {
    picture_ = QImage();
    update();
}

void LinePlot::place(const QRectF& plot, QPointF low, QPointF high) {
    if (plot == plot_ && low == low_ && high == high_) return;
    // Has to come before plot_ changes: boundingRect() follows from it, and the scene must still
    // see the old one.
    prepareGeometryChange();
    plot_ = plot;
    low_ = low;
    high_ = high;
    for (std::size_t line = 0; line < kLines; ++line) placeLine(line);
    changed();
}

void LinePlot::placeLine(std::size_t line) {
    std::vector<QPointF>& placed = placed_[line];
    placed.clear();
    // An empty or reversed range places no points, which also keeps the scales from dividing by
    // zero.
    if (high_.x() > low_.x() && high_.y() > low_.y()) {
        // With x from 0 to 10 on a plot 200 wide starting at 50, the scale is 20 and x = 5 lands
        // at 150. Heights are taken off the bottom, as y grows downwards.
        const qreal xScale = plot_.width() / (high_.x() - low_.x());
        const qreal yScale = plot_.height() / (high_.y() - low_.y());
        placed.reserve(points_[line].size());
        for (const QPointF& point : points_[line])
            placed.emplace_back(plot_.left() + (point.x() - low_.x()) * xScale,
                                plot_.bottom() - (point.y() - low_.y()) * yScale);
    }
    strokes_[line] = strokesOf(placed);
}

QRectF LinePlot::boundingRect() const { return plot_.adjusted(-2, -2, 2, 2); }

void LinePlot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // Whole pixels, so that the picture lands on the device's own.
    const QRect area = boundingRect().toAlignedRect();
    const qreal ratio = painter->device()->devicePixelRatio();
    // Made again as well when the device's pixel ratio differs, as on a screen of another scale.
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) picture_ = picture(area, ratio);
    painter->drawImage(area.topLeft(), picture_);
}

QImage LinePlot::picture(const QRect& area, qreal ratio) const {
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Once: every row taken through scanLine() would check the picture is not shared.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (std::size_t line = 0; line < kLines; ++line) {
        // The runs are written straight into the image, so the colour must already be in its
        // premultiplied format.
        const QRgb color = qPremultiply(colors_[line].rgba());
        const auto deviceAt = [&](int at, int from, int limit) {
            // At a ratio of 1.5, position 13 in an area starting at 10 gives 4.5, rounded to 5.
            // The clamp keeps the direct writes inside the image.
            return std::clamp(static_cast<int>(std::lround((at - from) * ratio)), 0, limit);
        };
        for (const QRect& run : strokes_[line].columns) {
            const int left = deviceAt(run.left(), area.left(), image.width());
            // QRect::right() is the last pixel inside, so one more gives the edge; neighbouring
            // runs round the same edge and leave no gap.
            const int right = deviceAt(run.right() + 1, area.left(), image.width());
            const int bottom = deviceAt(run.bottom() + 1, area.top(), image.height());
            for (int y = deviceAt(run.top(), area.top(), image.height()); y < bottom; ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(row + left, row + right, color);
            }
        }
        const std::vector<QPointF>& placed = placed_[line];
        // Opened after the line's runs are written and closed before the next line's, so later
        // lines lie over earlier ones.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.topLeft());
        // A line of one point draws nothing: the point alone shows as a dot of twice the line's width.
        QPen pen(colors_[line], placed.size() == 1 ? 2 : 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        if (placed.size() == 1) painter.drawPoint(placed.front());
        for (const auto& polyline : strokes_[line].polylines)
            painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
    }
    return image;
}

}  // namespace analytics
