/*
 * Does arithmetic on whole Jalali months and words a month as a title.
 */
#include "jalali_month.h"

#include <QStringList>
#include <algorithm>

#include "app/l10n/shown_dates.h"
#include "app/l10n/shown_digits.h"

namespace common {

JalaliMonth JalaliMonth::plus(int months) const {
    // Months counted from zero: month 11 of 1402 plus 3 gives 16837, which is month 2 of 1403.
    const int index = year * 12 + (month - 1) + months;
    // Division truncates toward zero, so negatives are rounded down by hand: index -1 is month 12
    // of year -1.
    const int newYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return {newYear, index - newYear * 12 + 1};
}

JalaliDate JalaliMonth::clampedDay(int day) const { return {year, month, std::clamp(day, 1, dayCount())}; }

QString JalaliMonth::title(const app::AppLocalizations& texts) const {
    return app::jalaliMonthShown(month, texts) + QLatin1Char(' ') + app::shownDigits(QString::number(year), texts);
}

}  // namespace common
