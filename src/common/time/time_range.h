#pragma once

#include <QDateTime>
#include <cstdint>

namespace common {

// Whether the instants at the ends of a range belong to it.
enum class RangeEnds { included, excluded };

// A span between two instants, in milliseconds since the epoch. Which ends
// belong to it is part of its type, with how far beyond an included end a
// stamp still counts, so that two pages counting "the same range" cannot
// disagree without saying so in their declarations.
template <RangeEnds Ends, int64_t ReachMs = 0>
struct TimeRange {
    static_assert(Ends == RangeEnds::included || ReachMs == 0, "an excluded end reaches no further");

    // How far beyond an end a stamp still counts.
    static constexpr int64_t reach = ReachMs;

    int64_t start = 0;
    int64_t end = 0;

    static TimeRange of(const QDateTime& first, const QDateTime& last) {
        return {first.toMSecsSinceEpoch(), last.toMSecsSinceEpoch()};
    }
    bool contains(int64_t at) const {
        if constexpr (Ends == RangeEnds::included)
            return at >= start - ReachMs && at <= end + ReachMs;
        else
            return at > start && at < end;
    }
    friend bool operator==(const TimeRange&, const TimeRange&) = default;
};

}  // namespace common
