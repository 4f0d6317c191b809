/*
 * Rewrites digits and decimal marks for the language of `texts`; numbers and phone lists both go
 * through shownDigits.
 */
#include "shown_digits.h"

#include "common/persian_digits.h"

namespace app {

namespace {

constexpr QChar kArabicDecimalSeparator{0x066B};

}  // namespace

QString shownDigits(QStringView text, const AppLocalizations& texts) {
    if (texts.language() != QLocale::Persian) return common::toAsciiDigits(text).replace(kArabicDecimalSeparator, u'.');
    return common::toPersianDigits(text);
}

QString shownNumber(QStringView number, const AppLocalizations& texts) {
    QString shown = shownDigits(number, texts);
    // Replaces every point, so pass a single number, not a sentence or a dotted date. In English
    // shownDigits has already put the point in.
    if (texts.language() == QLocale::Persian) shown.replace(u'.', kArabicDecimalSeparator);
    return shown;
}

QString shownPhones(const QStringList& phones, const AppLocalizations& texts) {
    const bool persian = texts.language() == QLocale::Persian;
    return shownDigits(phones.join(persian ? QStringLiteral("، ") : QStringLiteral(", ")), texts);
}

}  // namespace app
