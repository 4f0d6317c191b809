/*
 * Works out a field's error, length note and label from the values passed in and keeps no state;
 * shownLabel() gets the currency it names from priceCurrency().
 */
#include "field_rules.h"

#include "app/currency_services.h"
#include "app/provider/user_provider.h"
#include "app/l10n/shown_digits.h"

namespace widgets {

std::optional<QString> fieldError(const QString& text, bool isRequired, const FieldValidator& validator) {
    if (!isRequired) return std::nullopt;
    if (text.isEmpty()) return app::AppLocalizations::current().required();
    return validator ? validator(text) : std::nullopt;
}

std::optional<QString> lengthNote(int length, int maxLength) {
    // Reaching the limit is enough: with a limit of 50, 49 characters give no note and 50 do.
    if (length < maxLength) return std::nullopt;
    return app::AppLocalizations::current().atMostCharacters(app::shownDigits(QString::number(maxLength)));
}

QString priceCurrency(const std::optional<QString>& currencyCode, const app::UserProvider* users) {
    if (currencyCode) return *currencyCode;
    return users ? users->currency() : app::UserProvider::Values().mainCurrency;
}

std::optional<QString> shownLabel(const std::optional<QString>& label, app::TextFormatter formatter,
                                  const std::optional<QString>& currencyCode, const app::UserProvider* users) {
    // A price field without a label stays without one; the currency alone is not shown.
    if (!label || formatter != app::TextFormatter::price) return label;
    return *label + QStringLiteral(" (") + app::CurrencyServices::shownSymbol(priceCurrency(currencyCode, users)) +
           u')';
}

}  // namespace widgets
