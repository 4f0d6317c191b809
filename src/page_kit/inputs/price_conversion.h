#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace app {
class UserProvider;
}

namespace widgets {

// Decimals a price takes in a currency: none in rials and tomans, two in any
// other.
int priceDecimalDigits(const QString& currency);

// Whether a price field shows its amount in the alternative currency: only
// while the shop's effective currency differs from the alternative one and
// rates are known.
bool showsConversion(const app::UserProvider& users);

// The typed amount in the alternative currency: the amount times the rate of
// the effective currency (0 without one), grouped in Persian digits, a blank
// and the alternative currency's symbol. None when no line is shown. A text
// that holds no number counts as 0.
std::optional<QString> conversionLine(const app::UserProvider& users, QStringView text);

}  // namespace widgets
