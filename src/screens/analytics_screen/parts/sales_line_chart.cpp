#include "sales_line_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "chart_text.h"
#include "line_plot.h"

namespace analytics {

namespace {

const QColor kSalesColor(0x3F, 0x51, 0xB5);   // indigo
const QColor kIncomeColor(0xF4, 0x43, 0x36);  // red
// A date label takes about this much room along the axis.
constexpr int kTickRoom = 120;
// The chart's own stacking: the grid and the axes lie under its series, the legend over them.
constexpr qreal kPlotZ = 4;

// A series that names a line in the legend, in the line's colour.
QLineSeries* legendEntry(const QColor& color) {
    auto* series = new QLineSeries;
    series->setPen(QPen(color, 1));
    return series;
}

}  // namespace

SalesLineChart::SalesLineChart(QWidget* parent)
    : QChartView(parent),
      sales_(legendEntry(kSalesColor)),
      income_(legendEntry(kIncomeColor)),
      timeAxis_(new QCategoryAxis),
      amountAxis_(new QValueAxis),
      plot_(new LinePlot({kSalesColor, kIncomeColor})) {
    // Time runs left to right whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    setRenderHint(QPainter::Antialiasing);
    setStyleSheet(QStringLiteral("background: transparent"));
    auto* chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The amounts are written by the chart's locale, the dates by the
    // ticks' own texts: both in the digits of the interface language.
    chart->setLocalizeNumbers(true);
    chart->addSeries(sales_);
    chart->addSeries(income_);

    timeAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The time axis spans 0 to 1 whatever the range, each tick placed at its
    // share of the range: a change of an axis' range lays its labels out at
    // once, and the chart's layout that follows lays them out again.
    timeAxis_->setRange(0, 1);
    timeAxis_->setStartValue(0);
    timeAxis_->setGridLineVisible(false);
    amountAxis_->setLabelFormat(QStringLiteral("%.0f"));
    amountAxis_->setLineVisible(false);
    amountAxis_->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    chart->addAxis(timeAxis_, Qt::AlignBottom);
    chart->addAxis(amountAxis_, Qt::AlignRight);
    for (auto* series : {sales_, income_}) {
        series->attachAxis(timeAxis_);
        series->attachAxis(amountAxis_);
    }
    setChart(chart);
    // Over the grid and the axes, under the legend, as the series' own lines were.
    plot_->setParentItem(chart);
    plot_->setZValue(kPlotZ);
    connect(chart, &QChart::plotAreaChanged, this, &SalesLineChart::followPlot);
    retranslate();
}

void SalesLineChart::retranslate() {
    const auto& texts = app::AppLocalizations::current();
    chart()->setTitle(chartText(texts.tradeChart()));
    chart()->setLocale(app::AppLocalizations::currentLocale());
    sales_->setName(chartText(texts.sale()));
    income_->setName(chartText(texts.incomeLine()));
    redraw();
}

void SalesLineChart::showLines(std::shared_ptr<const AnalyticsSeries> series, const TimeRange& range,
                               DecimatedLines lines) {
    series_ = std::move(series);
    range_ = range;
    redraw(std::move(lines));
}

int SalesLineChart::lineColumns() const { return std::max(1, width()); }

void SalesLineChart::followPlot() {
    if (!series_) return;
    if (lineColumns() != columns_) return redraw();
    setTimeAxis();
    placePlot();
}

void SalesLineChart::placePlot() {
    const auto [start, end] = timeSpan();
    plot_->place(chart()->plotArea(), {start, amountAxis_->min()}, {end, amountAxis_->max()});
}

std::pair<double, double> SalesLineChart::timeSpan() const {
    return {static_cast<double>(range_.start), static_cast<double>(std::max(range_.end, range_.start + 1))};
}

void SalesLineChart::redraw(DecimatedLines lines) {
    if (!series_) return;
    columns_ = lineColumns();
    std::vector<std::vector<QPointF>> shown =
        lines.columns == columns_ ? std::move(lines.lines) : decimate(*series_, kChartFlows, range_, columns_);
    double top = 0;
    double bottom = 0;
    for (const auto& line : shown)
        for (const QPointF& point : line) {
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
    setTimeAxis();
    setAmountAxis(bottom, top);
    for (std::size_t line = 0; line < shown.size(); ++line) plot_->setPoints(static_cast<int>(line), std::move(shown[line]));
    placePlot();
}

void SalesLineChart::setTimeAxis() {
    const int plotWidth = std::max(1, static_cast<int>(chart()->plotArea().width()));
    std::vector<AxisTick> ticks = timeTicks(range_, std::max(1, plotWidth / kTickRoom));
    for (AxisTick& tick : ticks) tick.label = app::shownDigits(tick.label);
    const auto span = timeSpan();
    if (ticks == ticks_ && span == ticksSpan_) return;
    for (const QString& label : timeAxis_->categoriesLabels()) timeAxis_->remove(label);
    const auto [start, end] = span;
    for (const AxisTick& tick : ticks)
        timeAxis_->append(chartText(tick.label), (static_cast<double>(tick.at) - start) / (end - start));
    ticks_ = std::move(ticks);
    ticksSpan_ = span;
}

void SalesLineChart::setAmountAxis(double bottom, double top) {
    const AmountScale scale = amountScale(bottom, top);
    if (scale_ == scale) return;
    amountAxis_->setRange(scale.min, scale.max);
    amountAxis_->setTickCount(scale.ticks);
    scale_ = scale;
}

}  // namespace analytics
