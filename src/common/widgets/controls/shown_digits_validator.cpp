/*
 * Rewrites the typed text in place during validation and then accepts it, so its work is the
 * conversion alone.
 */
#include "shown_digits_validator.h"

#include "app/l10n/shown_digits.h"

namespace widgets {

ShownDigitsValidator::ShownDigitsValidator(Point point, QObject* parent) : QValidator(parent), point_(point) {}

QValidator::State ShownDigitsValidator::validate(QString& input, int&) const {
    input = point_ == Point::shown ? app::shownNumber(input) : app::shownDigits(input);
    return Acceptable;
}

}  // namespace widgets
