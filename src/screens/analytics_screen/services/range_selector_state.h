#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "analytics_figures.h"
#include "common/time/jalali.h"

namespace analytics {

// The range selector's choices without its widgets: the mode, the day or
// month its bar shows, the slider's scale and the selected range. Every
// change that moves the selection returns the new range for the figures.
class RangeSelectorState {
public:
    enum class Mode { custom, daily, monthly };

    // The last 30 days for scale and selection; the free range of the points
    // (`freeRange`) when there is one.
    RangeSelectorState(const QDateTime& now, std::optional<TimeRange> freeRange);

    // From a day before the earliest to a day after the latest point of the
    // sales and income; none without points.
    static std::optional<TimeRange> freeRangeOf(const AnalyticsSeries& series);

    Mode mode() const { return mode_; }
    const QDateTime& sliderDate() const { return sliderDate_; }
    const TimeRange& scale() const { return scale_; }
    const TimeRange& selection() const { return selection_; }

    // A press of a mode, the active one included: today up to now, the whole
    // Jalali month of now, or the free range of the points (unchanged
    // without points).
    TimeRange applyMode(Mode mode, const QDateTime& now, std::optional<TimeRange> freeRange);
    // The range a press of the mode would choose now.
    TimeRange rangeOf(Mode mode, const QDateTime& now, std::optional<TimeRange> freeRange) const;
    // The day or month bar reported a date and its bounds.
    TimeRange showPeriod(const QDateTime& date, const QDateTime& start, const QDateTime& end);
    // The slider's thumbs moved; the scale stays.
    TimeRange select(const TimeRange& selection);
    // The Jalali range picker chose a span: from its first day's start to
    // its last day's last millisecond.
    TimeRange pick(common::JalaliDate first, common::JalaliDate last);

private:
    TimeRange setBoth(const TimeRange& range);

    Mode mode_ = Mode::custom;
    QDateTime sliderDate_;
    TimeRange scale_;
    TimeRange selection_;
};

}  // namespace analytics
