/*
 * Words a whole number by cutting it into groups of three digits from the right, wording each
 * group on its own and joining the groups with " و ". amountInWords does not round the double
 * itself: it takes the text that addSeparator prints, strips it back to plain digits and passes
 * the value to persianWords. Rounding therefore happens in one place, and the words follow the
 * printed figure.
 */
#include "number_words.h"

#include <QStringList>
#include <array>

#include "number_format.h"
#include "persian_digits.h"

namespace common {

namespace {

const std::array<const char16_t*, 20> kBelowTwenty{
    u"صفر",   u"یک",    u"دو",     u"سه",    u"چهار",   u"پنج",   u"شش",     u"هفت",  u"هشت", u"نه",
    u"ده",    u"یازده", u"دوازده", u"سیزده", u"چهارده", u"پانزده", u"شانزده", u"هفده", u"هجده", u"نوزده",
};
// The first two entries are blank because belowThousand takes a remainder under 20 from
// kBelowTwenty.
const std::array<const char16_t*, 10> kTens{
    u"", u"", u"بیست", u"سی", u"چهل", u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود",
};
const std::array<const char16_t*, 10> kHundreds{
    u"", u"صد", u"دویست", u"سیصد", u"چهارصد", u"پانصد", u"ششصد", u"هفتصد", u"هشتصد", u"نهصد",
};
// One name for each power of a thousand up to the range of uint64_t.
const std::array<const char16_t*, 7> kScales{
    u"", u"هزار", u"میلیون", u"میلیارد", u"تریلیون", u"کوادریلیون", u"کوینتیلیون",
};

const QString kAnd = QStringLiteral(" و ");

// 1 to 999.
QString belowThousand(unsigned number) {
    // 345 gives سیصد, چهل and پنج, joined as "سیصد و چهل و پنج"; 112 gives only صد and دوازده.
    QStringList parts;
    if (number >= 100) parts << QString::fromUtf16(kHundreds[number / 100]);
    const unsigned rest = number % 100;
    if (rest >= 20) {
        parts << QString::fromUtf16(kTens[rest / 10]);
        if (rest % 10) parts << QString::fromUtf16(kBelowTwenty[rest % 10]);
    } else if (rest > 0) {
        parts << QString::fromUtf16(kBelowTwenty[rest]);
    }
    return parts.join(kAnd);
}

}  // namespace

QString persianWords(uint64_t number) {
    if (number == 0) return QString::fromUtf16(kBelowTwenty[0]);
    QStringList groups;  // most significant first
    // The largest uint64_t has 20 digits, so seven groups, and scale stops at 6, the last index of
    // kScales. For 1002 the groups are 2 at scale 0 and 1 at scale 1, read as "یک هزار و دو".
    for (size_t scale = 0; number > 0; ++scale, number /= 1000) {
        const auto group = static_cast<unsigned>(number % 1000);
        // An empty group adds neither words nor a scale name, so 1000000 is "یک میلیون" with no
        // thousands.
        if (group == 0) continue;
        QString words = belowThousand(group);
        if (scale > 0) words += u' ' + QString::fromUtf16(kScales[scale]);
        groups.prepend(words);
    }
    return groups.join(kAnd);
}

QString amountInWords(double amount) {
    const QString printed = addSeparator(amount);
    QString digits = toAsciiDigits(printed);
    // toULongLong refuses commas and, being unsigned, a minus, so both go before parsing.
    digits.remove(u',').remove(u'-');
    bool ok = false;
    const uint64_t whole = digits.toULongLong(&ok);
    // Parsing fails above the range of uint64_t or when the text is not a number; the stripped
    // text then stands in for the words.
    return ok ? persianWords(whole) : toPersianDigits(digits);
}

}  // namespace common
