/*
 * Keeps the slider's scale and the range selected on it, as plain values with the time passed in.
 * Mode presses, the day or month bar and the picker end in setBoth, which makes scale and
 * selection the same range; select alone moves the selection within the scale. The free range is
 * worked out from a series by freeRangeOf and handed back in by the caller.
 */
#include "range_selector_state.h"

#include <algorithm>

#include "common/time/date_ranges.h"

namespace analytics {

namespace {

constexpr int64_t kOneDay = 86'400'000;
constexpr int kScaleDays = 30;

}  // namespace

// selection_ is copied from scale_, so scale_ must stay declared before it.
RangeSelectorState::RangeSelectorState(const QDateTime& now, std::optional<TimeRange> freeRange)
    : sliderDate_(now), scale_(TimeRange::of(now.addDays(-kScaleDays), now)), selection_(scale_) {
    if (freeRange) setBoth(*freeRange);
}

std::optional<TimeRange> RangeSelectorState::freeRangeOf(const AnalyticsSeries& series) {
    const auto charted = [](const DayPoint& p) { return p.flow() == Flow::sales || p.flow() == Flow::income; };
    // The earliest charted point lies in the first day that has one, the
    // latest in the last: only those two days are read.
    std::optional<int64_t> earliest, latest;
    for (auto it = series.days.begin(); it != series.days.end() && !earliest; ++it)
        for (const DayPoint& p : it->second->points)
            if (charted(p)) earliest = std::min(earliest.value_or(p.at(it->first)), p.at(it->first));
    for (auto it = series.days.rbegin(); it != series.days.rend() && !latest; ++it)
        for (const DayPoint& p : it->second->points)
            if (charted(p)) latest = std::max(latest.value_or(p.at(it->first)), p.at(it->first));
    // Both walks look for the same points, so latest is set whenever earliest is.
    if (!earliest) return std::nullopt;
    // A single point at 200,000,000 gives 113,600,000 to 286,400,000, so even one point spans two
    // days.
    return TimeRange{*earliest - kOneDay, *latest + kOneDay};
}

TimeRange RangeSelectorState::applyMode(Mode mode, const QDateTime& now, std::optional<TimeRange> freeRange) {
    mode_ = mode;
    return setBoth(rangeOf(mode, now, freeRange));
}

TimeRange RangeSelectorState::rangeOf(Mode mode, const QDateTime& now, std::optional<TimeRange> freeRange) const {
    switch (mode) {
    case Mode::daily:
        return TimeRange::of(common::dayRange(now).start, now);
    case Mode::monthly: {
        const common::DateRange month = common::jalaliMonthRange(now);
        return TimeRange::of(month.start, month.end);
    }
    case Mode::custom:
        break;
    }
    // With no free range the current selection is returned, and applyMode then narrows the scale
    // to it.
    return freeRange.value_or(selection_);
}

TimeRange RangeSelectorState::showPeriod(const QDateTime& date, const QDateTime& start, const QDateTime& end) {
    sliderDate_ = date;
    return setBoth(TimeRange::of(start, end));
}

TimeRange RangeSelectorState::select(const TimeRange& selection) {
    // On a scale of 100 to 200, a selection of 50 to 150 becomes 100 to 150.
    selection_ = {std::max(selection.start, scale_.start), std::min(selection.end, scale_.end)};
    return selection_;
}

TimeRange RangeSelectorState::pick(common::JalaliDate first, common::JalaliDate last) {
    return setBoth(TimeRange::of(common::jalali::toGregorian(first).startOfDay(),
                                 common::jalali::toGregorian(last).endOfDay()));
}

TimeRange RangeSelectorState::setBoth(const TimeRange& range) {
    scale_ = range;
    selection_ = range;
    return range;
}

}  // namespace analytics
