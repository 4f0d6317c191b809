#pragma once

#include <QString>
#include <optional>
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

// Every id a user type can deny, in the order the user types page lists them:
// fifteen routes, then the four delete actions.
const std::vector<Permission>& permissionCatalogue();

// The id the role check is asked before the route opens: a route the
// catalogue names under its own name, the backup loader (and a "content://"
// name, which opens it) under the backup page's, since a restore overwrites
// the shop. None: the route is open to every user type.
std::optional<QString> permissionOfRoute(const QString& route);

}  // namespace app
