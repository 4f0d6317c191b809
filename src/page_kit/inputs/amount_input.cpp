/*
 * Cleans, groups and checks number texts without keeping any state. formatAmount collects the
 * digits in one pass, counting those before the cursor, then rebuilds the text with commas and
 * walks it until the same count is passed.
 */
#include "amount_input.h"

#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "common/number_format.h"
#include "common/persian_digits.h"

namespace widgets {

namespace {

constexpr char16_t kArabicDecimalSeparator = u'\u066B';

bool isDecimalMark(QChar c) { return c == u'.' || c == kArabicDecimalSeparator; }

}  // namespace

QString normalizeNumberText(QStringView text) {
    QString out = common::toAsciiDigits(text);
    out.replace(QChar(kArabicDecimalSeparator), u'.');
    return out;
}

std::optional<EditedText> formatAmount(QStringView edited, int cursor, int decimalDigits) {
    // The digits and the decimal mark that count, and how many of them stand
    // before the cursor: that count is what the cursor keeps.
    const QString ascii = common::toAsciiDigits(edited);
    QString whole;
    QString decimals;
    bool point = false;
    int before = 0;
    // The index is compared with a cursor in the unconverted text, so the digit conversion has to
    // keep one character for one.
    for (int i = 0; i < ascii.size(); ++i) {
        const QChar c = ascii[i];
        if (isDecimalMark(c)) {
            if (point || decimalDigits <= 0) return std::nullopt;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            (point ? decimals : whole) += c;
        } else if (common::isIgnoredNumberMark(c)) {
            continue;
        } else {
            return EditedText{edited.toString(), cursor};
        }
        // Dropped marks skip this line: in "1,2345" with the cursor at 6 the count is 5, which
        // lands at 6 again in "12,345".
        if (i < cursor) ++before;
    }
    if (decimals.size() > decimalDigits) return std::nullopt;

    // The last digit stays even if it is 0, so "000" becomes "0". With the cursor at 3 in "0012"
    // the count falls from 3 to 1.
    int leadingZeros = 0;
    while (leadingZeros + 1 < whole.size() && whole[leadingZeros] == u'0') ++leadingZeros;
    whole.remove(0, leadingZeros);
    before = std::max(0, before - leadingZeros);
    if (point && whole.isEmpty()) {
        whole = QStringLiteral("0");
        // The added zero counts too: ".5" with the cursor at 1 becomes "0.5" with the cursor at 2,
        // still after the point. A cursor at the very start stays there.
        if (before > 0) ++before;
    }

    EditedText out;
    for (int i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out.text += u',';
        out.text += whole[i];
    }
    if (point) out.text += u'.' + decimals;

    // Just after the before-th digit or point; a grouping mark that follows
    // it stays after the cursor.
    int seen = 0;
    for (int i = 0; i < out.text.size() && seen < before; ++i) {
        if (out.text[i] != u',') ++seen;
        out.cursor = i + 1;
    }
    return out;
}

std::optional<QString> amountError(QStringView text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    try {
        if (common::stringToDouble(text) < 0) return app::AppLocalizations::current().negativeNumber();
        return std::nullopt;
    } catch (const common::NumberFormatError&) {
        return app::AppLocalizations::current().notANumber();
    }
}

}  // namespace widgets
