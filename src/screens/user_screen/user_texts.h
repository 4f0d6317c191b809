#pragma once

#include "app/l10n/app_localizations.h"

namespace user {

// The texts of the user pages, in the interface language of the moment.
inline const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace user
