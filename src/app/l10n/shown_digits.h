#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "app_localizations.h"

namespace app {

// Digits as the interface language writes them: Persian digits (and the
// Arabic decimal separator) in Persian, ASCII digits and a point in English,
// whichever script the text came in.
QString shownDigits(QStringView text, const AppLocalizations& texts = AppLocalizations::current());

// A number as a field shows it: shownDigits, and in Persian its decimal
// point as the Arabic decimal separator (U+066B), as lists show quantities.
// Every number field reads either form back.
QString shownNumber(QStringView number, const AppLocalizations& texts = AppLocalizations::current());

// Phones as a page lists them: joined by the language's comma ("، " in
// Persian, ", " in English), in its digits.
QString shownPhones(const QStringList& phones, const AppLocalizations& texts = AppLocalizations::current());

}  // namespace app
