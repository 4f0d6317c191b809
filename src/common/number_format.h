#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>

namespace common {

// The whole part of a number, grouped by thousands, in Persian digits. The
// number is first rounded to hundredths, so 9.996 shows as ۱۰ and -0.4 as -۰.
QString addSeparator(double number);

namespace DoubleFormatting {

// Grouped by thousands, at most two decimals, no trailing zeros, ASCII digits.
QString withoutTrailingZeros(double number);

// withoutTrailingZeros in Persian digits with the Arabic decimal separator
// U+066B, as quantities read in Persian: 1.5 is ۱٫۵.
QString persianWithoutTrailingZeros(double number);

// withoutTrailingZeros followed by " %".
QString percentage(double number);

}  // namespace DoubleFormatting

// Thrown by stringToDouble for a text that holds no number.
class NumberFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reads a typed number in Persian, Arabic-Indic or ASCII digits. Grouping,
// blanks and words are ignored; the Arabic decimal separator U+066B counts
// as a point. The empty text is 0; a text with no number throws NumberFormatError.
double stringToDouble(QStringView text);

}  // namespace common
