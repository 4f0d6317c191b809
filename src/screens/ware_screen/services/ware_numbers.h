#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "model/number.h"

namespace ware {

// A number as plain text for editing: a whole number without a point, a real
// one with at least one decimal ("12", "12.0", "12.5"), ASCII digits.
QString plainNumberText(const model::Number& number);

// A typed number in Persian, Arabic-Indic or ASCII digits (grouping ignored,
// U+066B a point); none when the text holds no finite number.
std::optional<double> readNumber(QStringView text);

}  // namespace ware
