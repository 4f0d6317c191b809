#pragma once

#include <QDateTime>

namespace common {

// A span of time whose end is its last millisecond, so a record stamped in
// the final millisecond of a day or month still falls inside.
struct DateRange {
    QDateTime start;
    QDateTime end;

    bool contains(const QDateTime& moment) const { return moment >= start && moment <= end; }
};

// The day of the given moment, from its first to its last millisecond, in the
// moment's own time zone (a day that begins with a clock change starts at the
// first time that exists).
DateRange dayRange(const QDateTime& moment);

// The Jalali month of the given moment's day, from the first millisecond of its
// first day to the last millisecond of its last day.
DateRange jalaliMonthRange(const QDateTime& moment);

}  // namespace common
