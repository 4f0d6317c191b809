/*
 * Reads a dialog's number field back into a value or an error, and picks the stored form of an
 * edited number.
 */
#include "form_number.h"

#include <cmath>

#include "app/l10n/app_localizations.h"
#include "common/number_format.h"

namespace bill {

std::optional<double> FormNumber::value(std::optional<double> empty) const {
    if (kept) return kept;
    if (text.trimmed().isEmpty()) return empty;
    try {
        return common::stringToDouble(text);
    } catch (const common::NumberFormatError&) {
        return std::nullopt;
    }
}

std::optional<QString> FormNumber::error(std::optional<double> empty) const {
    // Empty text gets here only when no `empty` value was given, hence "required".
    if (value(empty)) return std::nullopt;
    const auto& texts = app::AppLocalizations::current();
    return text.trimmed().isEmpty() ? texts.required() : texts.notANumber();
}

// Stored whole 100 with 12.5 becomes real. The 9e15 limit lies below 2^53, up to which a double
// holds every whole number exactly.
model::Number sameOr(const std::optional<model::Number>& stored, double value) {
    if (stored && stored->toDouble() == value) return *stored;
    // A whole number stays whole while it can (a returned 100 is -100).
    if (stored && stored->isWhole() && std::trunc(value) == value && std::abs(value) < 9e15)
        return model::Number(static_cast<int64_t>(value));
    return model::Number(value);
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
QString counterText(double value) { return QString::number(value, 'g', 15); }

}  // namespace bill
