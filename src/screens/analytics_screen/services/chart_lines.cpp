#include "chart_lines.h"

#include <algorithm>
#include <cmath>

#include "common/time/date_time_formatter.h"

namespace analytics {

namespace {

QPointF pointOf(const ChartPoint& point) { return {static_cast<double>(point.at), point.value}; }

}  // namespace

ChartLines sortedLines(const AnalyticsSeries& series) {
    return {series.pointsOf(Flow::sales), series.pointsOf(Flow::income)};
}

std::vector<QPointF> decimate(const std::vector<ChartPoint>& sorted, const TimeRange& range, int columns) {
    std::vector<QPointF> line;
    if (columns <= 0 || range.end < range.start) return line;
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), range.start,
                                        [](const ChartPoint& point, int64_t at) { return point.at < at; });
    const double span = std::max<double>(1, static_cast<double>(range.end - range.start));
    const auto columnOf = [&](const ChartPoint& point) {
        return std::min(columns - 1, static_cast<int>(static_cast<double>(point.at - range.start) / span * columns));
    };
    for (auto it = first; it != sorted.end() && it->at <= range.end;) {
        const int column = columnOf(*it);
        auto low = it;
        auto high = it;
        for (; it != sorted.end() && it->at <= range.end && columnOf(*it) == column; ++it) {
            if (it->value < low->value) low = it;
            if (it->value > high->value) high = it;
        }
        if (low == high) {
            line.push_back(pointOf(*low));
        } else {
            line.push_back(pointOf(low->at <= high->at ? *low : *high));
            line.push_back(pointOf(low->at <= high->at ? *high : *low));
        }
    }
    return line;
}

LineStrokes strokesOf(const std::vector<QPointF>& placed) {
    LineStrokes strokes;
    struct Run {
        int column;
        double top, bottom;
    };
    std::vector<Run> runs;
    const auto cover = [&](int column, double from, double to) {
        const auto [top, bottom] = std::minmax(from, to);
        if (!runs.empty() && runs.back().column == column) {
            runs.back().top = std::min(runs.back().top, top);
            runs.back().bottom = std::max(runs.back().bottom, bottom);
        } else {
            runs.push_back({column, top, bottom});
        }
    };
    bool stroking = false;
    for (std::size_t i = 1; i < placed.size(); ++i) {
        const QPointF& from = placed[i - 1];
        const QPointF& to = placed[i];
        const int first = static_cast<int>(std::floor(from.x()));
        const int last = static_cast<int>(std::floor(to.x()));
        const bool adjacent = std::abs(last - first) <= 1;
        if (!adjacent) {
            if (stroking) strokes.polylines.back().push_back(to);
            else strokes.polylines.push_back({from, to});
        } else if (first == last) {
            cover(first, from.y(), to.y());
        } else {
            // Into the next column: each takes half of the rise.
            const double middle = (from.y() + to.y()) / 2;
            cover(first, from.y(), middle);
            cover(last, middle, to.y());
        }
        stroking = !adjacent;
    }
    strokes.columns.reserve(runs.size());
    for (const Run& run : runs) {
        const int top = static_cast<int>(std::floor(run.top));
        strokes.columns.emplace_back(run.column, top, 1, static_cast<int>(std::floor(run.bottom)) - top + 1);
    }
    return strokes;
}

AmountScale amountScale(double bottom, double top) {
    constexpr int kSteps = 4;
    const double high = top > 0 ? top * 1.1 : top;
    const double span = std::max(high - bottom, double(kSteps));
    const double raw = span / kSteps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    AmountScale scale;
    scale.step = std::max(1.0, nice * power);
    scale.min = std::floor(bottom / scale.step) * scale.step;
    scale.max = std::ceil(high / scale.step) * scale.step;
    if (scale.max <= scale.min) scale.max = scale.min + kSteps * scale.step;  // nothing above the bottom: 0 to 4
    scale.ticks = static_cast<int>(std::llround((scale.max - scale.min) / scale.step)) + 1;
    return scale;
}

std::vector<AxisTick> timeTicks(const TimeRange& range, int count) {
    constexpr int64_t kTwoDays = 2 * 86'400'000;
    std::vector<AxisTick> ticks;
    if (count <= 0 || range.end <= range.start) return ticks;
    const bool byHour = range.end - range.start <= kTwoDays;
    for (int i = 0; i <= count; ++i) {
        const int64_t at = range.start + (range.end - range.start) * i / count;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(at);
        // Hours and minutes in two digits each: "15:02", not "15:2".
        QString label = byHour ? time.toLocalTime().toString(QStringLiteral("HH:mm"))
                               : common::DateTimeFormatter::formatDate(time);
        // Ticks less than a day apart may fall on one date: each date is labelled once.
        if (ticks.empty() || ticks.back().label != label) ticks.push_back({at, std::move(label)});
    }
    return ticks;
}

}  // namespace analytics
