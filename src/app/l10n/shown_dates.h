#pragma once

#include <QDateTime>
#include <QString>

#include "app_localizations.h"

namespace app {

// A moment's Jalali day as details rows and dialog titles show it: the day
// padded to two digits, the month's name and, after two blanks, the year, in
// the interface language ("۰۵ فروردین  ۱۴۰۳", "05 Farvardin  1403").
QString longJalaliDate(const QDateTime& at, const AppLocalizations& texts = AppLocalizations::current());
// A Jalali month's name (1 to 12) in the interface language: "مهر", "Mehr".
QString jalaliMonthShown(int month, const AppLocalizations& texts = AppLocalizations::current());

}  // namespace app
