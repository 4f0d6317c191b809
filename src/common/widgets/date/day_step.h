#pragma once

#include <QDateTime>
#include <QString>

#include "app/l10n/app_localizations.h"

namespace common::DayStep {

// The same time of day on the calendar day before or after. Steps go by
// calendar days rather than by 24 hours: across a day that a clock change
// made 23 hours long, 24 hours would skip or repeat a day.
QDateTime previous(const QDateTime& date);
QDateTime next(const QDateTime& date);

// "امروز" ("Today") on the day of `now`, "دیروز" ("Yesterday") on the day
// before, else the Jalali day text of `date`, in the language of `texts`.
// Days are compared as the values stand (no zone change).
QString caption(const QDateTime& date, const QDateTime& now,
                const app::AppLocalizations& texts = app::AppLocalizations::current());

// The day of the month as two digits, one blank, the month name, two blanks
// and the year: "۰۹ مرداد  ۱۴۰۲", "09 Mordad  1402".
QString jalaliDayText(QDate date, const app::AppLocalizations& texts = app::AppLocalizations::current());

}  // namespace common::DayStep
