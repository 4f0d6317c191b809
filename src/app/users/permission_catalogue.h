#pragma once

#include <string>
#include <vector>

#include "app/l10n/app_localizations.h"

namespace app {

// One entry a user type may deny: its label on the user types page and the
// route name or action id the role check is asked with.
struct Permission {
    TextEntry label;
    std::string id;
};

// The backup page's id, which also guards the backup loader: a restore
// overwrites the shop.
inline constexpr const char* kBackupPermission = "backup-screen";

// Every id a user type can deny, in the order the user types page lists them:
// fifteen routes, then the four delete actions.
const std::vector<Permission>& permissionCatalogue();

}  // namespace app
