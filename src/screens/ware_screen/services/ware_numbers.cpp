/*
 * Converts numbers to editable text and typed text back to finite numbers, turning a format error
 * into an empty result.
 */
#include "ware_numbers.h"

#include <charconv>
#include <cmath>

#include "common/number_format.h"

namespace ware {

QString plainNumberText(const model::Number& number) {
    if (number.isWhole()) return QString::number(number.whole());
    const double value = number.toDouble();
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    const auto written = std::to_chars(text, text + sizeof text, value);
    QString plain = QString::fromLatin1(text, written.ptr - text);
    // 12.0 is written as "12" and needs the suffix to stay real when read again; 1e+30 is left
    // alone.
    if (std::isfinite(value) && !plain.contains(QLatin1Char('.')) && !plain.contains(QLatin1Char('e')))
        plain += QStringLiteral(".0");
    return plain;
}

std::optional<double> readNumber(QStringView text) {
    try {
        const double value = common::stringToDouble(text);
        if (std::isfinite(value)) return value;
    } catch (const common::NumberFormatError&) {
    }
    return std::nullopt;
}

}  // namespace ware
