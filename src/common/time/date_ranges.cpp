/*
 * Builds day and month spans in two steps: pick the first and last calendar day, then let
 * daysInZoneOf turn them into moments. The day is read from the given moment as it stands, without
 * a change to local time, and the bounds carry the same kind of time as that moment.
 */
#include "date_ranges.h"

#include <QTimeZone>

#include "jalali.h"

namespace common {

namespace {

DateRange daysInZoneOf(const QDateTime& moment, QDate first, QDate last) {
    switch (moment.timeSpec()) {
    case Qt::TimeZone:
        return {first.startOfDay(moment.timeZone()), last.endOfDay(moment.timeZone())};
    // The offset must be passed along, as the spec alone does not say how far from UTC the day
    // begins.
    case Qt::OffsetFromUTC:
        return {first.startOfDay(Qt::OffsetFromUTC, moment.offsetFromUtc()),
                last.endOfDay(Qt::OffsetFromUTC, moment.offsetFromUtc())};
    case Qt::LocalTime:
    case Qt::UTC:
        break;
    }
    // Local time and UTC take no offset: Qt warns of one given with them.
    return {first.startOfDay(moment.timeSpec()), last.endOfDay(moment.timeSpec())};
}

}  // namespace

DateRange dayRange(const QDateTime& moment) { return daysInZoneOf(moment, moment.date(), moment.date()); }

DateRange jalaliMonthRange(const QDateTime& moment) {
    const JalaliDate day = jalali::fromGregorian(moment.date());
    const QDate first = jalali::toGregorian({day.year, day.month, 1});
    // Takes the month's real length, so a range in Esfand ends on day 29 or 30 with the leap rule.
    const QDate last = jalali::toGregorian({day.year, day.month, jalali::daysInMonth(day.year, day.month)});
    return daysInZoneOf(moment, first, last);
}

}  // namespace common
