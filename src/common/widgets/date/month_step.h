#pragma once

#include <QDateTime>
#include <QString>

#include "app/l10n/app_localizations.h"

namespace common::MonthStep {

// The same Jalali day one month later, at the same time of day. When the next
// month is shorter (a 31st before a 30-day month, 30 Bahman before a 29-day
// Esfand) it is the next month's last day.
QDateTime next(const QDateTime& date);

// The day as many days earlier as the Jalali month of `date` has, at the same
// time of day; when that would leap over the month before (1 Farvardin after a
// short Esfand) it is the first day of the month before.
QDateTime previous(const QDateTime& date);

// The first moment of the Jalali month of `date` and the first moment of the
// month after it, in the zone of `date`. A month is [start, nextStart).
struct Bounds {
    QDateTime monthStart;
    QDateTime nextMonthStart;
};
Bounds bounds(const QDateTime& date);

// The name of the Jalali month of `date`: "مهر".
QString caption(const QDateTime& date, const app::AppLocalizations& texts = app::AppLocalizations::current());

}  // namespace common::MonthStep
