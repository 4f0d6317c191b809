#include "month_step.h"

#include <algorithm>

#include "common/time/date_ranges.h"
#include "common/time/jalali.h"
#include "app/l10n/shown_dates.h"
#include "jalali_month.h"

namespace common::MonthStep {

namespace {

// Moves to another day by calendar days, so the time of day stays.
QDateTime onDay(const QDateTime& date, JalaliDate day) {
    return date.addDays(date.date().daysTo(jalali::toGregorian(day)));
}

}  // namespace

QDateTime next(const QDateTime& date) {
    const JalaliDate day = jalali::fromGregorian(date.date());
    return onDay(date, JalaliMonth::of(day).plus(1).clampedDay(day.day));
}

QDateTime previous(const QDateTime& date) {
    const JalaliDate day = jalali::fromGregorian(date.date());
    const JalaliMonth before = JalaliMonth::of(day).plus(-1);
    const int dayInMonthBefore = day.day + before.dayCount() - JalaliMonth::of(day).dayCount();
    return onDay(date, before.clampedDay(std::max(dayInMonthBefore, 1)));
}

Bounds bounds(const QDateTime& date) {
    // The month's last millisecond is one before the next month's first.
    const DateRange month = jalaliMonthRange(date);
    return {month.start, month.end.addMSecs(1)};
}

QString caption(const QDateTime& date, const app::AppLocalizations& texts) {
    return app::jalaliMonthShown(jalali::fromGregorian(date.date()).month, texts);
}

}  // namespace common::MonthStep
