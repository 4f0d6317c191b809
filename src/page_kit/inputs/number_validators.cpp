/*
 * Validates an amount by formatting it: a text that cannot be formatted or comes out too long is
 * Invalid, and another is rewritten in place with its cursor.
 */
#include "number_validators.h"

#include "amount_input.h"
#include "app/l10n/shown_digits.h"

namespace widgets {

AmountValidator::AmountValidator(int decimalDigits, std::optional<int> maxLength, QObject* parent)
    : QValidator(parent), decimalDigits_(decimalDigits), maxLength_(maxLength) {}

QValidator::State AmountValidator::validate(QString& input, int& pos) const {
    const auto formatted = formatAmount(input, pos, decimalDigits_);
    // The limit applies to the formatted text, not to the input.
    refusedForLength_ = formatted && maxLength_ && formatted->text.size() > *maxLength_;
    if (!formatted || refusedForLength_) return Invalid;
    input = app::shownNumber(formatted->text);
    pos = formatted->cursor;
    return Acceptable;
}

}  // namespace widgets
