#include "chart_lines.h"

#include <algorithm>

#include "common/time/date_time_formatter.h"
#include "common/time/time_tools.h"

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

std::vector<AxisTick> timeTicks(const TimeRange& range, int count) {
    constexpr int64_t kTwoDays = 2 * 86'400'000;
    std::vector<AxisTick> ticks;
    if (count <= 0 || range.end <= range.start) return ticks;
    const bool byHour = range.end - range.start <= kTwoDays;
    for (int i = 0; i <= count; ++i) {
        const int64_t at = range.start + (range.end - range.start) * i / count;
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(at);
        QString label = byHour ? common::TimeTools::showHour(time) : common::DateTimeFormatter::formatDate(time);
        // Ticks less than a day apart may fall on one date: each date is labelled once.
        if (ticks.empty() || ticks.back().label != label) ticks.push_back({at, std::move(label)});
    }
    return ticks;
}

}  // namespace analytics
