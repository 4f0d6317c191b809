#pragma once

#include "app/l10n/app_localizations.h"

namespace invoice {

// The texts of the invoice pages, in the interface language of the moment.
inline const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace invoice
