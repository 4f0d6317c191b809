#include "chart_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/time/date_time_formatter.h"

namespace analytics {

namespace {

// A point as its line places it, numbered in its column's order.
struct Placed {
    int64_t at = 0;
    double value = 0;
    int order = 0;
};

QPointF pointOf(const Placed& point) { return {static_cast<double>(point.at), point.value}; }

// One flow's line as its points come: the first lowest and the first highest
// point of the column the last one fell in.
struct ColumnExtremes {
    std::vector<QPointF> line;
    int column = -1;
    int count = 0;  // points met in the column
    Placed low, high;

    void add(int64_t at, double value, int inColumn) {
        if (inColumn != column) {
            close();
            column = inColumn;
            count = 1;
            low = high = {at, value, 0};
            return;
        }
        const Placed point{at, value, count++};
        if (point.value < low.value) low = point;
        if (point.value > high.value) high = point;
    }
    void close() {
        if (count == 0) return;
        if (low.order == high.order) {
            line.push_back(pointOf(low));
        } else {
            line.push_back(pointOf(low.at <= high.at ? low : high));
            line.push_back(pointOf(low.at <= high.at ? high : low));
        }
        count = 0;
    }
};

}  // namespace

std::vector<std::vector<QPointF>> decimate(const AnalyticsSeries& series, std::span<const Flow> flows,
                                           const TimeRange& range, int columns) {
    std::vector<ColumnExtremes> lines(flows.size());
    if (columns > 0 && range.end >= range.start) {
        const double span = std::max<double>(1, static_cast<double>(range.end - range.start));
        const auto columnOf = [&](int64_t at) {
            return std::min(columns - 1, static_cast<int>(static_cast<double>(at - range.start) / span * columns));
        };
        // The first instant of the column after the column of `at`, found
        // near where it falls and then made exact, so that a point is placed
        // by one comparison while it stays within the column of the last.
        const auto nextColumnStart = [&](int column) {
            if (column >= columns - 1) return std::numeric_limits<int64_t>::max();
            auto at = range.start + static_cast<int64_t>(std::ceil(span * (column + 1) / columns));
            while (at > range.start && columnOf(at - 1) > column) --at;
            while (columnOf(at) <= column) ++at;
            return at;
        };
        std::array<int, kFlowCount> slotOf;
        slotOf.fill(-1);
        for (std::size_t i = 0; i < flows.size(); ++i) slotOf[std::size_t(flows[i])] = static_cast<int>(i);
        int column = -1;
        int64_t columnEnd = std::numeric_limits<int64_t>::min();
        const int64_t lastDay = dayOf(range.end);
        // A day's points are oldest first, and the days follow each other.
        for (auto day = series.days.lower_bound(dayOf(range.start)); day != series.days.end() && day->first <= lastDay;
             ++day)
            for (const DayPoint& point : day->second->points) {
                const int64_t at = point.at(day->first);
                if (at < range.start) continue;
                if (at > range.end) break;
                const int slot = slotOf[std::size_t(point.flow())];
                if (slot < 0) continue;
                if (at >= columnEnd) {
                    column = columnOf(at);
                    columnEnd = nextColumnStart(column);
                }
                lines[std::size_t(slot)].add(at, point.value, column);
            }
    }
    std::vector<std::vector<QPointF>> shown;
    shown.reserve(lines.size());
    for (ColumnExtremes& line : lines) {
        line.close();
        shown.push_back(std::move(line.line));
    }
    return shown;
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
