/*
 * Writes numbers for display and reads typed ones back. The writers and shownSign all start from
 * the same text with two decimals, so a figure and its sign cannot disagree. Reading first reduces
 * the text to ASCII digits, point and minus, then parses it whole.
 */
#include "number_format.h"

#include <QLocale>
#include <charconv>
#include <string>

#include "persian_digits.h"

namespace common {

namespace {

constexpr char16_t kArabicDecimalSeparator = u'\u066B';

// Amounts are grouped the same way whatever the interface language.
QString twoDecimals(double number) {
    static const QLocale kNumbers(QLocale::English, QLocale::UnitedStates);
    return kNumbers.toString(number, 'f', 2);
}

}  // namespace

// Rounds to two decimals, then cuts the fraction: 1234.56 keeps 1,234, while 0.999 has already
// become 1.00 and keeps 1.
QString addSeparator(double number) {
    const QString text = twoDecimals(number);
    return toPersianDigits(QStringView(text).left(text.indexOf(u'.')));
}

// Looks for a digit other than zero in the whole part: -0.40 has none and gives 0, -1.50 gives -1.
int shownSign(double number) {
    const QString text = twoDecimals(number);
    for (const QChar c : QStringView(text).left(text.indexOf(u'.')))
        if (c.isDigit() && c != u'0') return number < 0 ? -1 : 1;
    return 0;
}

namespace DoubleFormatting {

QString withoutTrailingZeros(double number) {
    // The two decimals stop the loop at the point, so 100.00 becomes 100 and keeps its own zeros;
    // 12.50 becomes 12.5.
    QString text = twoDecimals(number);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

QString persianWithoutTrailingZeros(double number) {
    return toPersianDigits(withoutTrailingZeros(number).replace(u'.', kArabicDecimalSeparator));
}

QString percentage(double number) { return withoutTrailingZeros(number) + QStringLiteral(" %"); }

}  // namespace DoubleFormatting

// Besides grouping marks and blanks, these ranges are the invisible marks that set text direction.
bool isIgnoredNumberMark(QChar c) {
    const char16_t u = c.unicode();
    return u == u',' || u == u'\u066C' || c.isSpace() || (u >= 0x200E && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

double stringToDouble(QStringView text) {
    // Only a truly empty text is zero; one of blanks alone is refused below.
    if (text.isEmpty()) return 0;
    const auto notANumber = [&] { return NumberFormatError("Not a number: \"" + text.toString().toStdString() + "\""); };
    std::string cleaned;
    for (const QChar c : toAsciiDigits(text)) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'-')
            cleaned += static_cast<char>(u);
        else if (u == kArabicDecimalSeparator)
            cleaned += '.';
        else if (!isIgnoredNumberMark(c))
            throw notANumber();
    }
    double value = 0;
    const char* end = cleaned.data() + cleaned.size();
    // The parse must use up the text, so "1-2" and "1.2.3" are refused, as is a value out of
    // double's range. from_chars ignores the locale, so the point is always the decimal mark.
    const auto [stop, error] = std::from_chars(cleaned.data(), end, value, std::chars_format::fixed);
    if (cleaned.empty() || error != std::errc() || stop != end) throw notANumber();
    return value;
}

}  // namespace common
