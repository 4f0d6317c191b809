#pragma once

#include <QString>

#include "constants/enums.h"
#include "l10n/app_localizations.h"

namespace app {

class CurrencyServices {
public:
    // The symbol of the code (any case); an unknown code is its own symbol.
    // nameAndSymbol puts the currency's name and a blank first; the name comes
    // from currencyTranslate with the code as given, so a code the name table
    // lacks ("GBP", "usd") is named as the rial.
    static QString getCurrency(const QString& code, CurrencyFormat format = CurrencyFormat::symbolOnly,
                               const AppLocalizations& texts = AppLocalizations::current());
    // The symbol as a page in the language of `texts` shows it beside a
    // price: an English page names the currency instead of showing an
    // Arabic-script symbol ("Rial" for ﷼), so no text mixes the two scripts.
    static QString shownSymbol(const QString& code, const AppLocalizations& texts = AppLocalizations::current());
};

}  // namespace app
