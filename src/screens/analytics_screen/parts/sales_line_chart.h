#pragma once

#include <QChartView>
#include <memory>
#include <optional>

#include "screens/analytics_screen/services/chart_lines.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace analytics {

class LinePlot;

// The line chart of sales and income over the screen's range. Each line is
// drawn from the lowest and highest point of every pixel column of the
// plot, so a redraw costs the same for ten points or a million; the totals
// are computed from all points elsewhere. The chart keeps the title, the
// axes and the legend; the lines are drawn by a plot of their own, the line
// series holding no points and standing only for the legend's entries.
class SalesLineChart final : public QChartView {
    Q_OBJECT
public:
    explicit SalesLineChart(QWidget* parent = nullptr);

    // The sales and income of the series within the range.
    void showLines(std::shared_ptr<const AnalyticsSeries> series, const TimeRange& range);
    // The title, the lines' names and both axes' digits in the language now in use.
    void retranslate();

    // The lines' legend entries.
    QLineSeries* sales() const { return sales_; }
    QLineSeries* income() const { return income_; }
    // The lines themselves: sales first, then income.
    LinePlot* plot() const { return plot_; }
    QCategoryAxis* timeAxis() const { return timeAxis_; }
    // The pixel columns the lines were last decimated to.
    int columns() const { return columns_; }

private:
    void redraw();
    // Decimates the lines again when the plot's width changed, else places them anew.
    void followPlot(const QRectF& plot);
    void placePlot();
    // Sets the axes, unless they show these ticks and this scale already: a
    // change of an axis lays the whole chart out again and makes its labels anew.
    void setAxes(std::vector<AxisTick> ticks, double bottom, double top);

    QLineSeries* sales_;
    QLineSeries* income_;
    QCategoryAxis* timeAxis_;
    QValueAxis* amountAxis_;
    LinePlot* plot_;
    std::shared_ptr<const AnalyticsSeries> series_;
    TimeRange range_;
    int columns_ = 0;
    std::vector<AxisTick> ticks_;
    std::optional<AmountScale> scale_;
};

}  // namespace analytics
