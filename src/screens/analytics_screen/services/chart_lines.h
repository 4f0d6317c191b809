#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "analytics_figures.h"

namespace analytics {

// For each of the flows, the points of the range that a line over `columns`
// pixel columns needs: the lowest and the highest of each column, in the
// order they happened (x in milliseconds since the epoch). However many
// points there are, a line never has more than two per column, and each
// column's extremes stay in view. Read in one walk over the series' days of
// the range, so the points are never copied.
std::vector<std::vector<QPointF>> decimate(const AnalyticsSeries& series, std::span<const Flow> flows,
                                           const TimeRange& range, int columns);

// The chart's lines, one for each of `kChartFlows`, decimated to `columns`.
struct DecimatedLines {
    int columns = 0;
    std::vector<std::vector<QPointF>> lines;
};

// How a line placed in pixels is drawn. Where the line moves by less than a
// pixel column from one point to the next, as a line of a point or two a
// column does, it covers a run of pixels in each column: those runs, one per
// column, are filled as they are, which costs a fraction of stroking such
// steep segments with antialiasing and shows the same. Only the stretches
// whose segments cross more than one column are stroked, as polylines.
struct LineStrokes {
    std::vector<QRect> columns;  // one pixel wide, whole pixels
    std::vector<std::vector<QPointF>> polylines;
};
LineStrokes strokesOf(const std::vector<QPointF>& placed);

// The amount axis: whole-number ticks a round step apart, each one a
// different amount, from at most `bottom` to at least a tenth above `top`.
// A range without sales still has four steps of 1 ("0" to "4"), never ticks
// that round to the same amount.
struct AmountScale {
    double min = 0;
    double max = 4;
    double step = 1;
    int ticks = 5;
    friend bool operator==(const AmountScale&, const AmountScale&) = default;
};
AmountScale amountScale(double bottom, double top);

// One labelled instant of the time axis.
struct AxisTick {
    int64_t at = 0;
    QString label;
    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

// `count` + 1 evenly spaced instants from the range's start to its end,
// labelled by the Jalali date, or by the hour ("09:05") when the range is at
// most two days long. An instant whose label repeats the one before it is left out.
std::vector<AxisTick> timeTicks(const TimeRange& range, int count);

}  // namespace analytics
