#pragma once

#include "app/l10n/app_localizations.h"

namespace image_editor {

// The editor's texts in the language now in use. The editor reads them as it
// is built, and the page builds it anew when the language changes.
inline const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace image_editor
