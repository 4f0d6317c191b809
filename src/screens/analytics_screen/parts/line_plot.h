#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPolygonF>
#include <QRectF>
#include <array>
#include <vector>

namespace analytics {

// The chart's lines, drawn into its plot as one polyline each. A line series
// draws its line one segment at a time, each stroked on its own with
// antialiasing: for two lines of a point or two per pixel column that was most
// of a mode switch. Here each line is one call with a one-pixel cosmetic pen.
// The points are kept in values (x in milliseconds since the epoch, y the
// amount) and placed by the plot's rectangle and the ranges its axes span.
class LinePlot final : public QGraphicsItem {
public:
    static constexpr int kLines = 2;

    explicit LinePlot(std::array<QColor, kLines> colors, QGraphicsItem* parent = nullptr);

    void setPoints(int line, std::vector<QPointF> points);
    // The plot's rectangle in the parent's coordinates, and the values at its
    // bottom left corner and its top right one.
    void place(const QRectF& plot, QPointF low, QPointF high);

    const std::vector<QPointF>& points(int line) const { return points_[static_cast<std::size_t>(line)]; }
    // Where a line's points were last placed, in the parent's coordinates.
    const QPolygonF& placed(int line) const { return placed_[static_cast<std::size_t>(line)]; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void placeLine(std::size_t line);

    std::array<QColor, kLines> colors_;
    std::array<std::vector<QPointF>, kLines> points_;
    std::array<QPolygonF, kLines> placed_;
    QRectF plot_;
    QPointF low_;
    QPointF high_;
};

}  // namespace analytics
