#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QRectF>
#include <array>
#include <vector>

#include "screens/analytics_screen/services/chart_lines.h"

namespace analytics {

// The chart's lines, drawn into its plot. A line series draws its line one
// segment at a time, each stroked on its own with antialiasing: for two lines
// of a point or two per pixel column that was most of a mode switch. Here a
// line's runs within pixel columns are written straight into a picture of the
// plot and only its longer stretches are stroked, with a one-pixel cosmetic
// pen; the picture is made again only when the points or the plot change.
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
    const std::vector<QPointF>& placed(int line) const { return placed_[static_cast<std::size_t>(line)]; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void placeLine(std::size_t line);
    void changed();
    // The lines over a transparent ground, covering `area` at `ratio` device pixels a pixel.
    QImage picture(const QRect& area, qreal ratio) const;

    std::array<QColor, kLines> colors_;
    std::array<std::vector<QPointF>, kLines> points_;
    std::array<std::vector<QPointF>, kLines> placed_;
    std::array<LineStrokes, kLines> strokes_;
    QRectF plot_;
    QPointF low_;
    QPointF high_;
    QImage picture_;
};

}  // namespace analytics
