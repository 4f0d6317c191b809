/*
 * Steps a date by one calendar day and words it relative to now.
 */
#include "day_step.h"

#include "app/l10n/shown_dates.h"
#include "common/time/date_time_formatter.h"

namespace common::DayStep {

QDateTime previous(const QDateTime& date) { return date.addDays(-1); }

QDateTime next(const QDateTime& date) { return date.addDays(1); }

QString caption(const QDateTime& date, const QDateTime& now, const app::AppLocalizations& texts) {
    if (DateTimeFormatter::isSameDate(date, now)) return texts.today();
    // With now on 1 Mehr, the last day of Shahrivar is yesterday; tomorrow falls through to the
    // full date.
    if (DateTimeFormatter::isSameDate(date, previous(now))) return texts.yesterday();
    return jalaliDayText(date.date(), texts);
}

QString jalaliDayText(QDate date, const app::AppLocalizations& texts) {
    // Not a fixed 00:00, since a clock change can remove midnight.
    return app::longJalaliDate(date.startOfDay(), texts);
}

}  // namespace common::DayStep
