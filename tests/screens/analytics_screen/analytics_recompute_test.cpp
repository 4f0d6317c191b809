#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <map>

#include "analytics_fixtures.h"
#include "screens/analytics_screen/services/analytics_recompute.h"
#include "screens/analytics_screen/services/chart_lines.h"
#include "support/held_jobs.h"

using namespace analytics;
using namespace fixtures;

namespace {

const TimeRange kEveryYear = TimeRange::of(jalaliTime(1400, 1, 1), jalaliTime(1405, 1, 1));

std::shared_ptr<const AnalyticsSeries> salesOf(std::initializer_list<double> amounts) {
    Records r;
    for (double amount : amounts) r.bills.push_back(bill("sale", jalaliTime(1402, 2, 2), {line(amount, jalaliTime(1402, 2, 2))}));
    return std::make_shared<const AnalyticsSeries>(collectSeries(r.snapshot()));
}

void waitUntilIdle(const AnalyticsRecompute& recompute) {
    QDeadlineTimer deadline(10'000);
    while (recompute.isBusy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(recompute.isBusy());
}

std::vector<ChartPoint> pointsAt(std::initializer_list<std::pair<int64_t, double>> points) {
    std::vector<ChartPoint> out;
    for (const auto& [at, value] : points) out.push_back({at, value});
    return out;
}

// A series holding the points, oldest first, each of its flow, in the days they fall in.
AnalyticsSeries seriesOf(const std::vector<std::pair<ChartPoint, Flow>>& points) {
    std::map<int64_t, std::shared_ptr<SeriesDay>> days;
    for (const auto& [point, flow] : points) {
        auto& day = days[dayOf(point.at)];
        if (!day) day = std::make_shared<SeriesDay>();
        day->points.emplace_back(point, flow);
    }
    AnalyticsSeries series;
    for (auto& [day, held] : days) series.days.emplace(day, std::move(held));
    return series;
}

// The extremes of each column read plainly from one flow's points, oldest first.
std::vector<QPointF> plainLine(const std::vector<ChartPoint>& sorted, const TimeRange& range, int columns) {
    std::vector<QPointF> line;
    if (columns <= 0 || range.end < range.start) return line;
    const double span = std::max<double>(1, static_cast<double>(range.end - range.start));
    std::map<int, std::vector<const ChartPoint*>> byColumn;
    for (const ChartPoint& point : sorted)
        if (point.at >= range.start && point.at <= range.end)
            byColumn[std::min(columns - 1, static_cast<int>(static_cast<double>(point.at - range.start) / span * columns))]
                .push_back(&point);
    for (const auto& [column, points] : byColumn) {
        const auto low = *std::min_element(points.begin(), points.end(), [](auto a, auto b) { return a->value < b->value; });
        const auto high = *std::max_element(points.begin(), points.end(), [](auto a, auto b) { return a->value < b->value; });
        // max_element gives the last of equal highs; the line keeps the first.
        const auto firstHigh = *std::find_if(points.begin(), points.end(), [&](auto p) { return p->value == high->value; });
        const bool lowFirst = low->at <= firstHigh->at;  // of one instant, the low first
        for (const ChartPoint* p : {lowFirst ? low : firstHigh, lowFirst ? firstHigh : low}) {
            line.emplace_back(static_cast<double>(p->at), p->value);
            if (low == firstHigh) break;
        }
    }
    return line;
}

// The sales line of the points, decimated.
std::vector<QPointF> decimate(const std::vector<ChartPoint>& points, const TimeRange& range, int columns) {
    std::vector<std::pair<ChartPoint, Flow>> sales;
    for (const ChartPoint& point : points) sales.emplace_back(point, Flow::sales);
    const std::array flows{Flow::sales};
    return analytics::decimate(seriesOf(sales), flows, range, columns).front();
}

}  // namespace

TEST(AnalyticsRecompute, ChangesOfOneTurnMakeOneRecompute) {
    AnalyticsRecompute recompute(kEveryYear);
    int updates = 0;
    QObject::connect(&recompute, &AnalyticsRecompute::updated, [&] { ++updates; });
    for (int i = 1; i <= 50; ++i) recompute.setSeries(salesOf({static_cast<double>(i)}));
    recompute.setRange(kEveryYear);
    waitUntilIdle(recompute);
    EXPECT_EQ(recompute.startedCount(), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_DOUBLE_EQ(recompute.result()->figures.saleSum, 50);
}

TEST(AnalyticsRecompute, SupersededResultIsDropped) {
    AnalyticsRecompute recompute(kEveryYear);
    std::vector<double> seen;
    QObject::connect(&recompute, &AnalyticsRecompute::updated, [&] { seen.push_back(recompute.result()->figures.saleSum); });
    {
        HeldJobs held;
        recompute.setSeries(salesOf({100}));
        QCoreApplication::processEvents();
        recompute.setSeries(salesOf({200, 300}));
        QCoreApplication::processEvents();
        EXPECT_EQ(recompute.startedCount(), 2);
    }
    waitUntilIdle(recompute);
    EXPECT_EQ(seen, std::vector<double>{500});
}

TEST(AnalyticsRecompute, RangeChangeReusesThePointsOfTheRecords) {
    AnalyticsRecompute recompute(kEveryYear);
    recompute.setSeries(salesOf({100, 200}));
    waitUntilIdle(recompute);
    const auto series = recompute.result()->series;
    recompute.setRange(TimeRange::of(jalaliTime(1403, 1, 1), jalaliTime(1403, 2, 1)));
    waitUntilIdle(recompute);
    EXPECT_EQ(recompute.result()->series, series);
    EXPECT_DOUBLE_EQ(recompute.result()->figures.saleSum, 0);
    EXPECT_EQ(recompute.result()->range, recompute.range());
}

// The owner's choice: figures that come within a frame are in as the choice
// returns, with the lines decimated to the chart's columns; figures held up
// longer come as any others do, and nothing lands twice.
TEST(AnalyticsRecompute, ChosenRangeLandsBeforeThePagePaints) {
    AnalyticsRecompute recompute(kEveryYear);
    recompute.setLineColumns([] { return 40; });
    int updates = 0;
    QObject::connect(&recompute, &AnalyticsRecompute::updated, [&] { ++updates; });
    recompute.setSeries(salesOf({100, 200}));
    waitUntilIdle(recompute);
    ASSERT_EQ(updates, 1);

    // A loaded machine may keep the worker from its core for a frame now and
    // then: one of a few choices is enough.
    const TimeRange year = TimeRange::of(jalaliTime(1402, 1, 1), jalaliTime(1403, 1, 1));
    bool landedAtOnce = false;
    for (int tries = 0; tries < 5 && !landedAtOnce; ++tries) {
        const int before = updates;
        recompute.chooseRange(year);
        landedAtOnce = updates == before + 1 && !recompute.isBusy();
        waitUntilIdle(recompute);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(landedAtOnce);
    EXPECT_EQ(recompute.result()->range, year);
    EXPECT_DOUBLE_EQ(recompute.result()->figures.saleSum, 300);
    EXPECT_EQ(recompute.result()->lines.columns, 40);
    EXPECT_EQ(recompute.result()->lines.lines, decimate(*recompute.result()->series, kChartFlows, year, 40));

    const int before = updates;
    const TimeRange later = TimeRange::of(jalaliTime(1404, 1, 1), jalaliTime(1405, 1, 1));
    {
        HeldJobs held;
        recompute.chooseRange(later);
        EXPECT_EQ(updates, before);
        EXPECT_TRUE(recompute.isBusy());
    }
    waitUntilIdle(recompute);
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(recompute.result()->range, later);
}

// Ranges prepared while the page waits, and those shown before, are chosen
// without a recompute while the series, the wares and the chart's columns
// stay; a new series is computed again.
TEST(AnalyticsRecompute, KeptRangesAreChosenWithoutARecompute) {
    int columns = 40;
    AnalyticsRecompute recompute(kEveryYear);
    recompute.setLineColumns([&] { return columns; });
    recompute.setSeries(salesOf({100, 200}));
    waitUntilIdle(recompute);
    const TimeRange month = TimeRange::of(jalaliTime(1402, 2, 1), jalaliTime(1402, 3, 1));
    const TimeRange other = TimeRange::of(jalaliTime(1403, 2, 1), jalaliTime(1403, 3, 1));
    recompute.prepare(month);
    jobs::pool().waitForDone();
    QCoreApplication::processEvents();
    const int started = recompute.startedCount();
    const auto chosenAtOnce = [&](const TimeRange& range) {
        HeldJobs held;
        recompute.chooseRange(range);
        return !recompute.isBusy() && recompute.result()->range == range;
    };
    EXPECT_TRUE(chosenAtOnce(month));
    EXPECT_DOUBLE_EQ(recompute.result()->figures.saleSum, 300);
    EXPECT_EQ(recompute.result()->lines.lines, decimate(*recompute.result()->series, kChartFlows, month, 40));
    EXPECT_TRUE(chosenAtOnce(kEveryYear));
    EXPECT_EQ(recompute.startedCount(), started);

    EXPECT_FALSE(chosenAtOnce(other));
    waitUntilIdle(recompute);
    columns = 50;
    EXPECT_FALSE(chosenAtOnce(month));
    waitUntilIdle(recompute);
    recompute.setSeries(salesOf({5}));
    waitUntilIdle(recompute);
    EXPECT_FALSE(chosenAtOnce(month));
    waitUntilIdle(recompute);
    EXPECT_DOUBLE_EQ(recompute.result()->figures.saleSum, 5);
}

TEST(ChartLines, DecimationKeepsEachColumnsExtremesInTimeOrder) {
    // Columns of 10 ms over [0, 40]: the last instant belongs to the last column.
    const TimeRange range{0, 40};
    const auto points = pointsAt({{-5, 999}, {0, 5}, {2, 9}, {4, 1}, {7, 4}, {12, 3}, {25, 8}, {26, 2}, {40, 7}, {41, 999}});
    const std::vector<QPointF> expected{{2, 9}, {4, 1}, {12, 3}, {25, 8}, {26, 2}, {40, 7}};
    EXPECT_EQ(decimate(points, range, 4), expected);
    EXPECT_TRUE(decimate(points, range, 0).empty());
}

// Columns of 4 ms over [0, 7] unless a case says otherwise.
TEST(ChartLines, DecimationKeepsWhatAColumnShows) {
    const struct {
        const char* name;
        std::vector<ChartPoint> points;
        int columns;
        std::vector<QPointF> expected;
    } cases[] = {
        {"a flat line keeps one point a column", pointsAt({{0, 5}, {1, 5}, {2, 5}, {4, 5}, {6, 5}}), 2, {{0, 5}, {4, 5}}},
        {"a single point stays", pointsAt({{3, 7}}), 2, {{3, 7}}},
        {"a spike inside a column stays", pointsAt({{0, 1}, {1, 1}, {2, 9}, {3, 1}, {4, 2}, {5, 2}}), 2, {{0, 1}, {2, 9}, {4, 2}}},
        {"a dip after a peak keeps their order", pointsAt({{0, 5}, {1, 9}, {2, 0}, {3, 5}}), 1, {{1, 9}, {2, 0}}},
        {"fewer points than columns all stay", pointsAt({{0, 3}, {5, -2}, {7, 4}}), 700, {{0, 3}, {5, -2}, {7, 4}}},
        {"no points", {}, 2, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(decimate(c.points, {0, 7}, c.columns), c.expected) << c.name;
}

// Both lines are read in one walk over the days of the range: each comes out
// as it would alone, whatever the other flows between its points, the days
// without points, or the range's ends inside a day.
TEST(ChartLines, EachFlowDecimatesAsIfAlone) {
    std::vector<std::pair<ChartPoint, Flow>> mixed;
    std::array<std::vector<ChartPoint>, 2> alone;
    const std::array flows{Flow::sales, Flow::income};
    const Flow others[] = {Flow::sales, Flow::income, Flow::cash, Flow::cost};
    for (int i = 0; i < 3000; ++i) {
        // Spread over 40 days with gaps, several points an instant now and then.
        const int64_t at = (i / 3) * (kDayMs / 25) + (i % 7 == 0 ? kDayMs * 3 : 0) * (i / 1000);
        const Flow flow = others[(i * 7) % 4];
        const ChartPoint point{at, static_cast<double>((i * 7919) % 613) - 300};
        mixed.emplace_back(point, flow);
        for (std::size_t f = 0; f < flows.size(); ++f)
            if (flow == flows[f]) alone[f].push_back(point);
    }
    std::stable_sort(mixed.begin(), mixed.end(), [](const auto& a, const auto& b) { return a.first.at < b.first.at; });
    for (auto& line : alone)
        std::stable_sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    const AnalyticsSeries series = seriesOf(mixed);
    const TimeRange ranges[] = {{0, 60 * kDayMs}, {kDayMs / 3, 5 * kDayMs + kDayMs / 2}, {7 * kDayMs, 7 * kDayMs},
                                {-kDayMs, kDayMs / 10}, {90 * kDayMs, 100 * kDayMs}};
    for (const TimeRange& range : ranges)
        for (const int columns : {1, 7, 300, 5000}) {
            const auto both = analytics::decimate(series, flows, range, columns);
            ASSERT_EQ(both.size(), 2u);
            for (std::size_t f = 0; f < flows.size(); ++f)
                EXPECT_EQ(both[f], plainLine(alone[f], range, columns))
                    << "flow " << f << " from " << range.start << " to " << range.end << " over " << columns;
        }
}

// Points in pixels: whatever stays within a column or moves to the next one
// is filled there, the rest stroked.
TEST(ChartLines, StrokesFillColumnsAndStrokeLongerStretches) {
    using Polylines = std::vector<std::vector<QPointF>>;
    const struct {
        const char* name;
        std::vector<QPointF> placed;
        std::vector<QRect> columns;
        Polylines polylines;
    } cases[] = {
        {"a run within one column", {{10.2, 5.5}, {10.8, 20.3}}, {QRect(10, 5, 1, 16)}, {}},
        {"into the next column each takes half the rise",
         {{10.5, 10}, {10.5, 30}, {11.5, 20}},
         {QRect(10, 10, 1, 21), QRect(11, 20, 1, 6)},
         {}},
        {"points columns apart are one polyline", {{0.5, 10}, {5.5, 20}, {9.5, 5}}, {}, {{{0.5, 10}, {5.5, 20}, {9.5, 5}}}},
        {"runs and stretches alternate",
         {{0.5, 10}, {0.6, 12}, {5.5, 20}, {5.7, 25}, {9.5, 5}, {15.5, 6}},
         {QRect(0, 10, 1, 3), QRect(5, 20, 1, 6)},
         {{{0.6, 12}, {5.5, 20}}, {{5.7, 25}, {9.5, 5}, {15.5, 6}}}},
        {"a lone point draws neither", {{3, 3}}, {}, {}},
    };
    for (const auto& c : cases) {
        const LineStrokes strokes = strokesOf(c.placed);
        EXPECT_EQ(strokes.columns, c.columns) << c.name;
        EXPECT_EQ(strokes.polylines, c.polylines) << c.name;
    }
}

TEST(ChartLines, ManyPointsBecomeAtMostTwoPerColumn) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 100'000; ++i) points.push_back({i, static_cast<double>((i * 7919) % 1000)});
    points[54'321].value = 5000;
    points[12'345].value = -5000;
    const auto line = decimate(points, {0, 99'999}, 300);
    EXPECT_LE(line.size(), 600u);
    const auto [low, high] = std::minmax_element(line.begin(), line.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    EXPECT_EQ(*low, QPointF(12'345, -5000));
    EXPECT_EQ(*high, QPointF(54'321, 5000));
    EXPECT_TRUE(std::is_sorted(line.begin(), line.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
}

// Every tick of the amount axis is a whole number of its own: a day without
// sales reads 0 to 4, never "1, 1, 0, 0, 0"; the top leaves a tenth above the
// highest point.
TEST(ChartLines, AmountTicksAreDistinctWholeNumbers) {
    const struct {
        double bottom, top;
        AmountScale expected;
    } cases[] = {
        {0, 0, {0, 4, 1, 5}},
        {0, 3, {0, 4, 1, 5}},
        {0, 1000, {0, 1500, 500, 4}},
        {-200, 1000, {-500, 1500, 500, 5}},
        {0, 2'000'000, {0, 3'000'000, 1'000'000, 4}},
    };
    for (const auto& c : cases) {
        const AmountScale scale = amountScale(c.bottom, c.top);
        EXPECT_EQ(scale.min, c.expected.min) << c.top;
        EXPECT_EQ(scale.max, c.expected.max) << c.top;
        EXPECT_EQ(scale.step, c.expected.step) << c.top;
        EXPECT_EQ(scale.ticks, c.expected.ticks) << c.top;
        EXPECT_GE(scale.max, c.top * 1.1) << c.top;
    }
}

// A range of a day is labelled by the hour, in two digits each.
TEST(ChartLines, HourTicksAreZeroPadded) {
    const QDateTime start = jalaliTime(1403, 1, 10, 9, 0);
    const TimeRange day = TimeRange::of(start, start.addSecs(8 * 3600 + 10 * 60));
    const std::vector<AxisTick> ticks = timeTicks(day, 2);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0].label, QStringLiteral("09:00"));
    EXPECT_EQ(ticks[1].label, QStringLiteral("13:05"));
    EXPECT_EQ(ticks[2].label, QStringLiteral("17:10"));
}
