#pragma once

#include <QString>
#include <QStringView>
#include <stdexcept>

namespace common {

// The whole part of a number, grouped by thousands, in Persian digits. The
// number is first rounded to hundredths, so 9.996 shows as ۱۰ and -0.4 as -۰.
QString addSeparator(double number);

// The sign of the number as addSeparator shows it: 0 when every digit shown
// is zero, so 0.4 (shown ۰) and -0.4 (shown -۰) read as nothing at all.
int shownSign(double number);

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

// Whether a character of a typed number carries no value: a grouping mark
// ("," or U+066C), a blank or a direction mark.
bool isIgnoredNumberMark(QChar c);

// Reads a typed number in Persian, Arabic-Indic or ASCII digits. Grouping
// marks (",", U+066C), blanks and direction marks are ignored; the Arabic
// decimal separator U+066B counts as a point; a minus may only lead. The
// empty text is 0. Any other text throws NumberFormatError, so a typed
// "12abc34" or "1e20" is refused, never read as 1234 or 120.
double stringToDouble(QStringView text);

}  // namespace common
