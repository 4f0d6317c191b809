#pragma once

#include <QString>
#include <optional>

#include "app/provider/user_provider.h"
#include "navigator.h"

namespace app {

// The id the role check is asked before the route opens: a route the
// catalogue names under its own name, the backup loader (and a "content://"
// name, which opens it) under the backup page's, since a restore overwrites
// the shop. None: the route is open to every user type.
std::optional<QString> permissionOfRoute(const QString& route);

// The "Access Denied" dialog over the window of the context.
void showAccessDenied(QWidget* context);

// Whether the signed-in operator may open the route or run the action
// (the shop record's user types decide); a refusal opens the dialog unless
// `show` is false.
bool userPermission(QWidget* context, const UserProvider& users, const QString& permissionId, bool show = true);

// Makes the navigator ask the role check before it opens any route the
// permission catalogue names (and the backup loader), however it is asked to
// open it; the users outlive the navigator.
void guardRoutes(Navigator& navigator, const UserProvider& users);

// Whether a route may be opened: always without `auth`, otherwise as the role
// check answers (a refusal shows the dialog). A route of the catalogue is
// checked by the guarded navigator either way.
bool mayOpen(Navigator& navigator, const UserProvider& users, const RouteName& route, bool auth);

// Opens a route, asking the role check first when `auth` is set; false when refused.
template <class Argument, class Result>
bool goTo(Navigator& navigator, const UserProvider& users, const Route<Argument, Result>& route,
          std::type_identity_t<Argument> argument, bool auth = false, ResultHandler<Result> onResult = {}) {
    if (!mayOpen(navigator, users, route, auth)) return false;
    return navigator.push(route, std::move(argument), std::move(onResult));
}
bool goTo(Navigator& navigator, const UserProvider& users, const PlainRoute& route, bool auth = false);

}  // namespace app
