/*
 * Turns a typed price into a line in the alternative currency: the text becomes a number, is
 * multiplied by the rate and is written out with its symbol.
 */
#include "price_conversion.h"

#include "app/currency_services.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "common/number_format.h"

namespace widgets {

int priceDecimalDigits(const QString& currency) {
    return currency == QLatin1String("IRT") || currency == QLatin1String("IRR") ? 0 : 2;
}

bool showsConversion(const app::UserProvider& users) {
    return users.currency() != users.values().alternativeCurrency && users.values().currencyRates.has_value();
}

std::optional<QString> conversionLine(const app::UserProvider& users, QStringView text) {
    if (!showsConversion(users)) return std::nullopt;
    // The check above guarantees that there are rates to dereference, but not that this currency
    // has one: a null rate makes the line show 0.
    const double* rate = model::findKey(*users.values().currencyRates, users.currency().toStdString());
    double amount = 0;
    try {
        amount = common::stringToDouble(text);
    } catch (const common::NumberFormatError&) {
        amount = 0;
    }
    return app::shownDigits(common::addSeparator(amount * (rate ? *rate : 0.0))) + u' ' +
           app::CurrencyServices::shownSymbol(users.values().alternativeCurrency);
}

}  // namespace widgets
