#pragma once

#include "app/shell/route_table.h"

namespace app {

// Every route name of the application. Screens not built yet open an honest
// "not built yet" page; a family that registers its routes first keeps them.
void registerPendingRoutes(RouteTable& routes);

}  // namespace app
