#include "sales_line_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "app/l10n/app_localizations.h"
#include "app/l10n/shown_digits.h"
#include "chart_text.h"

namespace analytics {

namespace {

const QColor kSalesColor(0x3F, 0x51, 0xB5);   // indigo
const QColor kIncomeColor(0xF4, 0x43, 0x36);  // red
// A date label takes about this much room along the axis.
constexpr int kTickRoom = 120;

// One pixel wide whatever the scale: the raster engine draws such a line
// itself, where a wider one is stroked as a path, which took half of a
// redraw of two lines of a thousand points.
QLineSeries* lineSeries(const QColor& color) {
    auto* series = new QLineSeries;
    QPen pen(color, 1);
    pen.setCosmetic(true);
    series->setPen(pen);
    series->setUseOpenGL(false);
    return series;
}

}  // namespace

SalesLineChart::SalesLineChart(QWidget* parent)
    : QChartView(parent),
      sales_(lineSeries(kSalesColor)),
      income_(lineSeries(kIncomeColor)),
      timeAxis_(new QCategoryAxis),
      amountAxis_(new QValueAxis) {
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

void SalesLineChart::showLines(std::shared_ptr<const ChartLines> lines, const TimeRange& range) {
    lines_ = std::move(lines);
    range_ = range;
    redraw();
}

void SalesLineChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (static_cast<int>(chart()->plotArea().width()) != columns_) redraw();
}

void SalesLineChart::redraw() {
    if (!lines_) return;
    columns_ = std::max(1, static_cast<int>(chart()->plotArea().width()));
    double top = 0;
    double bottom = 0;
    const std::array shown{std::pair{sales_, decimate(lines_->sales, range_, columns_)},
                           std::pair{income_, decimate(lines_->income, range_, columns_)}};
    for (const auto& [series, line] : shown)
        for (const QPointF& point : line) {
            top = std::max(top, point.y());
            bottom = std::min(bottom, point.y());
        }
    // The chart lays a line out anew, stroking its whole path, at every change
    // of an axis as well as of its points: the lines are emptied while the
    // axes change, so each is laid out once, with its new points.
    const bool axesChange = axesChangeFor(bottom, top);
    if (axesChange)
        for (const auto& [series, line] : shown) series->clear();
    std::vector<AxisTick> ticks = timeTicks(range_, std::max(1, columns_ / kTickRoom));
    for (AxisTick& tick : ticks) tick.label = app::shownDigits(tick.label);
    setAxes(std::move(ticks), bottom, top);
    for (const auto& [series, line] : shown) {
        series->replace(QList<QPointF>(line.begin(), line.end()));
        // A line of one point draws nothing: that point alone shows as a dot.
        series->setPointsVisible(line.size() == 1);
    }
}

bool SalesLineChart::axesChangeFor(double bottom, double top) const {
    return timeAxis_->min() != static_cast<double>(range_.start) ||
           timeAxis_->max() != static_cast<double>(std::max(range_.end, range_.start + 1)) ||
           amounts_ != std::pair{bottom, top};
}

void SalesLineChart::setAxes(std::vector<AxisTick> ticks, double bottom, double top) {
    const double start = static_cast<double>(range_.start);
    const double end = static_cast<double>(std::max(range_.end, range_.start + 1));
    if (ticks != ticks_ || timeAxis_->min() != start || timeAxis_->max() != end) {
        for (const QString& label : timeAxis_->categoriesLabels()) timeAxis_->remove(label);
        timeAxis_->setStartValue(start);
        for (const AxisTick& tick : ticks) timeAxis_->append(chartText(tick.label), static_cast<double>(tick.at));
        timeAxis_->setRange(start, end);
        ticks_ = std::move(ticks);
    }
    if (amounts_ != std::pair{bottom, top}) {
        const AmountScale scale = amountScale(bottom, top);
        amountAxis_->setRange(scale.min, scale.max);
        amountAxis_->setTickCount(scale.ticks);
        amounts_ = {bottom, top};
    }
}

}  // namespace analytics
