#include "date_ranges.h"

#include <QTimeZone>

#include "jalali.h"

namespace common {

namespace {

DateRange daysInZoneOf(const QDateTime& moment, QDate first, QDate last) {
    if (moment.timeSpec() == Qt::TimeZone)
        return {first.startOfDay(moment.timeZone()), last.endOfDay(moment.timeZone())};
    return {first.startOfDay(moment.timeSpec(), moment.offsetFromUtc()),
            last.endOfDay(moment.timeSpec(), moment.offsetFromUtc())};
}

}  // namespace

DateRange dayRange(const QDateTime& moment) { return daysInZoneOf(moment, moment.date(), moment.date()); }

DateRange jalaliMonthRange(const QDateTime& moment) {
    const JalaliDate day = jalali::fromGregorian(moment.date());
    const QDate first = jalali::toGregorian({day.year, day.month, 1});
    const QDate last = jalali::toGregorian({day.year, day.month, jalali::daysInMonth(day.year, day.month)});
    return daysInZoneOf(moment, first, last);
}

}  // namespace common
