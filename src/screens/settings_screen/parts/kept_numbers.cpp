/*
 * Shows one warning per kept number, in list order, giving the field's label and what was typed;
 * an empty list shows nothing.
 */
#include "kept_numbers.h"

#include "app/l10n/app_localizations.h"
#include "common/widgets/message_bar.h"

namespace settings {

void tellKept(const std::vector<KeptNumber>& kept) {
    for (const KeptNumber& number : kept)
        widgets::showSnackBar(nullptr,
                              number.label + QStringLiteral(": ") + app::AppLocalizations::current().keptNumber(number.typed),
                              app::SnackType::warning);
}

}  // namespace settings
