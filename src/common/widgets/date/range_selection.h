#pragma once

#include <compare>
#include <optional>

#include "common/time/jalali.h"

namespace common {

// A span of Jalali days, both ends included.
struct JalaliRange {
    JalaliDate first;
    JalaliDate last;

    friend auto operator<=>(const JalaliRange&, const JalaliRange&) = default;
};

// How a day stands to a chosen span, for drawing it.
enum class DayMark { none, start, end, single, inside };

// The first and last day the user has tapped so far. The first tap chooses
// the first day; a tap on it or after it closes the span; a tap before it, or
// any tap on a closed span, starts again from that day.
class RangeSelection {
public:
    RangeSelection() = default;
    explicit RangeSelection(JalaliRange initial);

    void tap(JalaliDate day);

    std::optional<JalaliDate> start() const { return start_; }
    std::optional<JalaliDate> end() const { return end_; }
    // The span once both ends are chosen.
    std::optional<JalaliRange> range() const;

    DayMark markOf(JalaliDate day) const { return markOf(day, start_, end_); }
    // The mark of a day for a span whose ends may be missing.
    static DayMark markOf(JalaliDate day, std::optional<JalaliDate> start, std::optional<JalaliDate> end);

private:
    std::optional<JalaliDate> start_;
    std::optional<JalaliDate> end_;
};

}  // namespace common
