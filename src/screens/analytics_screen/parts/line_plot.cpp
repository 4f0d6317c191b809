#include "line_plot.h"

#include <QPainter>

namespace analytics {

LinePlot::LinePlot(std::array<QColor, kLines> colors, QGraphicsItem* parent)
    : QGraphicsItem(parent), colors_(colors) {}

void LinePlot::setPoints(int line, std::vector<QPointF> points) {
    const auto index = static_cast<std::size_t>(line);
    points_[index] = std::move(points);
    placeLine(index);
    update();
}

void LinePlot::place(const QRectF& plot, QPointF low, QPointF high) {
    if (plot == plot_ && low == low_ && high == high_) return;
    prepareGeometryChange();
    plot_ = plot;
    low_ = low;
    high_ = high;
    for (std::size_t line = 0; line < kLines; ++line) placeLine(line);
}

void LinePlot::placeLine(std::size_t line) {
    std::vector<QPointF>& placed = placed_[line];
    placed.clear();
    if (high_.x() > low_.x() && high_.y() > low_.y()) {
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
    for (std::size_t line = 0; line < kLines; ++line) {
        const std::vector<QPointF>& placed = placed_[line];
        // A line of one point draws nothing: the point alone shows as a dot of twice the line's width.
        QPen pen(colors_[line], placed.size() == 1 ? 2 : 1);
        pen.setCosmetic(true);
        painter->setPen(pen);
        if (placed.size() == 1) painter->drawPoint(placed.front());
        for (const QRect& column : strokes_[line].columns) painter->fillRect(column, colors_[line]);
        for (const auto& polyline : strokes_[line].polylines)
            painter->drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
    }
}

}  // namespace analytics
