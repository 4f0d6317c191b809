#pragma once

#include <QString>
#include <compare>

#include "app/l10n/app_localizations.h"
#include "common/time/jalali.h"

namespace common {

// One month of the Jalali calendar. Stepping goes by whole months, so it
// never passes through a day that does not exist (31 Mehr, 30 Esfand of a
// common year).
struct JalaliMonth {
    int year = 0;
    int month = 0;  // 1 (Farvardin) to 12 (Esfand)

    static JalaliMonth of(JalaliDate day) { return {day.year, day.month}; }

    // The month `months` later (earlier when negative), across years.
    JalaliMonth plus(int months) const;

    int dayCount() const { return jalali::daysInMonth(year, month); }
    JalaliDate first() const { return {year, month, 1}; }
    JalaliDate last() const { return {year, month, dayCount()}; }
    // The day with the given number, or the month's last day when it is shorter.
    JalaliDate clampedDay(int day) const;

    // The month's name and year in the language of `texts`: "مهر ۱۴۰۲", "Mehr 1402".
    QString title(const app::AppLocalizations& texts = app::AppLocalizations::current()) const;

    friend auto operator<=>(const JalaliMonth&, const JalaliMonth&) = default;
};

}  // namespace common
