#pragma once

#include <QChartView>
#include <memory>
#include <optional>
#include <utility>

#include "screens/analytics_screen/services/chart_lines.h"

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace analytics {

class LinePlot;

// The line chart of sales and income over the screen's range. Each line is
// drawn from the lowest and highest point of every pixel column of the
// chart's width, which the plot's never exceeds, so a redraw costs the same
// for ten points or a million, and axes' labels that take more or less room
// only place the lines anew; the totals are computed from all points
// elsewhere. The chart keeps the title, the axes and the legend; the lines
// are drawn by a plot of their own, the line series holding no points and
// standing only for the legend's entries.
class SalesLineChart final : public QChartView {
    Q_OBJECT
public:
    explicit SalesLineChart(QWidget* parent = nullptr);

    // The sales and income of the series within the range. Lines already
    // decimated to `lineColumns()` are drawn as they are.
    void showLines(std::shared_ptr<const AnalyticsSeries> series, const TimeRange& range, DecimatedLines lines = {});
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
    // The pixel columns the lines are decimated to at the chart's present width.
    int lineColumns() const;

private:
    void redraw(DecimatedLines lines = {});
    // Decimates the lines again when the chart's width changed, else labels
    // the time axis for the plot's width and places them anew.
    void followPlot();
    void placePlot();
    // Each axis is set only when it would show other ticks or another scale:
    // a change of an axis lays the whole chart out again and makes its labels anew.
    void setTimeAxis();
    void setAmountAxis(double bottom, double top);
    // The range's first and last instant, a millisecond apart at least.
    std::pair<double, double> timeSpan() const;

    QLineSeries* sales_;
    QLineSeries* income_;
    QCategoryAxis* timeAxis_;
    QValueAxis* amountAxis_;
    LinePlot* plot_;
    std::shared_ptr<const AnalyticsSeries> series_;
    TimeRange range_;
    int columns_ = 0;
    std::vector<AxisTick> ticks_;
    std::pair<double, double> ticksSpan_;
    std::optional<AmountScale> scale_;
};

}  // namespace analytics
