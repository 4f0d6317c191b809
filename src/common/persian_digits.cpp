/*
 * Swaps digits between scripts one UTF-16 unit at a time on a copy of the text. Each digit block
 * is ten consecutive code points, so a digit's distance from its own zero is its value and carries
 * over to the other block.
 */
#include "persian_digits.h"

namespace common {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';
constexpr char16_t kArabicIndicZero = u'\u0660';

bool isDigitFrom(char16_t c, char16_t zero) { return c >= zero && c <= zero + 9; }

}  // namespace

QString toPersianDigits(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out)
        if (isDigitFrom(c.unicode(), u'0')) c = QChar(kPersianZero + (c.unicode() - u'0'));
    return out;
}

QString toAsciiDigits(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // ۵ is U+06F5, five past its zero, and becomes '5'; the Arabic-Indic ٥ (U+0665) gives the
        // same.
        if (isDigitFrom(u, kPersianZero))
            c = QChar(u'0' + (u - kPersianZero));
        else if (isDigitFrom(u, kArabicIndicZero))
            c = QChar(u'0' + (u - kArabicIndicZero));
    }
    return out;
}

}  // namespace common
