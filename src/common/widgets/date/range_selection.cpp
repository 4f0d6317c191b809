/*
 * Builds a span of days from taps and tells how a day stands to it. The constructor sorts its two
 * ends and tap closes only forwards, so start_ is never after end_.
 */
#include "range_selection.h"

#include <algorithm>

namespace common {

RangeSelection::RangeSelection(JalaliRange initial)
    : start_(std::min(initial.first, initial.last)), end_(std::max(initial.first, initial.last)) {}

void RangeSelection::tap(JalaliDate day) {
    if (start_ && !end_ && day >= *start_) {
        end_ = day;
        return;
    }
    start_ = day;
    end_.reset();
}

std::optional<JalaliRange> RangeSelection::range() const {
    if (!start_ || !end_) return std::nullopt;
    return JalaliRange{*start_, *end_};
}

DayMark RangeSelection::markOf(JalaliDate day, std::optional<JalaliDate> start, std::optional<JalaliDate> end) {
    // Tested first: a span from the 5th to the 5th would otherwise be marked start and get half a
    // band.
    if (start && end && *start == *end && day == *start) return DayMark::single;
    if (start && day == *start) return end ? DayMark::start : DayMark::single;
    if (end && day == *end) return DayMark::end;
    if (start && end && day > *start && day < *end) return DayMark::inside;
    return DayMark::none;
}

}  // namespace common
