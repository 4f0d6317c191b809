/*
 * Writes Jalali dates for display, taking the month names and digits from the language of `texts`.
 */
#include "shown_dates.h"

#include "common/time/jalali.h"
#include "shown_digits.h"

namespace app {

QString longJalaliDate(const QDateTime& at, const AppLocalizations& texts) {
    // Local time comes first because the day can differ: 20:30 UTC at +03:30 is already the next
    // day.
    const common::JalaliDate day = common::jalali::fromGregorian(at.toLocalTime().date());
    return shownDigits(QStringLiteral("%1").arg(day.day, 2, 10, QLatin1Char('0')), texts) + u' ' +
           jalaliMonthShown(day.month, texts) + QStringLiteral("  ") + shownDigits(QString::number(day.year), texts);
}

QString jalaliMonthShown(int month, const AppLocalizations& texts) {
    return texts.language() == QLocale::Persian ? common::jalaliMonthName(month) : common::jalaliMonthNameLatin(month);
}

}  // namespace app
