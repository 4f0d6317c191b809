#pragma once

#include <QString>
#include <vector>

#include "app/app_services.h"
#include "app/shell/route_table.h"

namespace app {

// One screen family as start-up knows it: every route its *_routes.h names
// and, once the family is built, how it registers its pages.
//
// A new family adds one line to the table in family_table.cpp:
//   family<user::kUserRoutes>("user", &user::registerUserRoutes),
// where `void registerUserRoutes(app::RouteTable&, const app::AppServices&)`
// takes what it needs of the services. Each route it leaves without a page
// opens the "not built yet" page.
struct Family {
    using Register = void (*)(RouteTable& routes, const AppServices& services);

    const char* name;
    // None while the family is not built yet.
    Register registerPages;
    std::vector<QString> (*routeNames)();
    // Opens the "not built yet" page on each of the family's routes that
    // has no page.
    void (*addPending)(RouteTable& routes);
};

// Every family of the application, the built ones and those to come.
const std::vector<Family>& families();

// Every built family's pages, then the "not built yet" page on every route
// still without one.
void registerFamilies(RouteTable& routes, const AppServices& services);

// The "not built yet" page on every route of the table still without one; a
// family that registered its routes first keeps them.
void registerPendingRoutes(RouteTable& routes);

}  // namespace app
