#pragma once

#include <QString>

#include "app/provider/user_provider.h"
#include "navigator.h"

namespace app {

// The "Access Denied" dialog over the window of the context.
void showAccessDenied(QWidget* context);

// Whether the signed-in operator may open the route or run the action
// (the shop record's user types decide); a refusal opens the dialog unless
// `show` is false.
bool userPermission(QWidget* context, const UserProvider& users, const QString& permissionId, bool show = true);

// Opens a route, asking the role check first when `auth` is set; false when refused.
bool goTo(Navigator& navigator, const UserProvider& users, const QString& route, RouteArgument argument = {},
          bool auth = false, Navigator::ResultCallback onResult = {});

}  // namespace app
