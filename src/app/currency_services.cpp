#include "currency_services.h"

#include <QHash>

#include "l10n/labels.h"

namespace app {

namespace {

QString symbolOf(const QString& code) {
    static const QHash<QString, QString> kSymbols{
        {"USD", "$"}, {"EUR", "€"},   {"GBP", "£"}, {"TRY", "₺"},
        {"AED", "د.إ"}, {"CNY", "¥"}, {"IRR", "﷼"}, {"IRT", "تومان"},
    };
    return kSymbols.value(code.toUpper(), code);
}

}  // namespace

QString CurrencyServices::getCurrency(const QString& code, CurrencyFormat format, const AppLocalizations& texts) {
    const QString symbol = symbolOf(code);
    if (format == CurrencyFormat::symbolOnly) return symbol;
    return currencyTranslate(code, texts) + u' ' + symbol;
}

}  // namespace app
