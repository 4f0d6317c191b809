#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/constants/enums.h"

namespace app {
class UserProvider;
}

namespace widgets {

// The caller's own check of a field: an error text, or none when it passes.
using FieldValidator = std::function<std::optional<QString>(const QString&)>;

// A field that is not required is never checked. A required one fails when
// empty, with the interface language's "required" text; any other text is the
// validator's to judge, and passes without one.
std::optional<QString> fieldError(const QString& text, bool isRequired, const FieldValidator& validator);

// The note of a field whose text has reached its length limit ("حداکثر ۵۰
// نویسه", "At most 50 characters"); none while there is room.
std::optional<QString> lengthNote(int length, int maxLength);

// The code a price shows: the one given, else the shop's effective currency
// (the alternative one while it is switched on), else the rial when no shop
// holder is at hand.
QString priceCurrency(const std::optional<QString>& currencyCode, const app::UserProvider* users);

// A field's label as shown: a price field's label names its currency in
// brackets after it, "قیمت (﷼)"; other kinds show the label as given.
std::optional<QString> shownLabel(const std::optional<QString>& label, app::TextFormatter formatter,
                                  const std::optional<QString>& currencyCode, const app::UserProvider* users);

}  // namespace widgets
