/*
 * Finds a currency's symbol in a fixed table and adds the translated name or puts it in the
 * symbol's place.
 */
#include "currency_services.h"

#include <QHash>
#include <algorithm>

#include "l10n/labels.h"

namespace app {

namespace {

QString symbolOf(const QString& code) {
    static const QHash<QString, QString> kSymbols{
        {"USD", "$"}, {"EUR", "€"},   {"GBP", "£"}, {"TRY", "₺"},
        {"AED", "د.إ"}, {"CNY", "¥"}, {"IRR", "﷼"}, {"IRT", "تومان"},
    };
    // Upper case serves the lookup alone: "usd" gives "$", but an unknown "abc" comes back as
    // "abc".
    return kSymbols.value(code.toUpper(), code);
}

}  // namespace

QString CurrencyServices::getCurrency(const QString& code, CurrencyFormat format, const AppLocalizations& texts) {
    const QString symbol = symbolOf(code);
    if (format == CurrencyFormat::symbolOnly) return symbol;
    return currencyTranslate(code, texts) + u' ' + symbol;
}

QString CurrencyServices::shownSymbol(const QString& code, const AppLocalizations& texts) {
    const QString symbol = symbolOf(code);
    // One Arabic letter is enough, so "د.إ" counts despite its dot.
    const bool arabicScript = std::any_of(symbol.begin(), symbol.end(), [](QChar c) {
        return c.script() == QChar::Script_Arabic;
    });
    return arabicScript && texts.language() != QLocale::Persian ? currencyTranslate(code, texts) : symbol;
}

}  // namespace app
