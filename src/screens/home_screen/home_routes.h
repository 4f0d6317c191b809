#pragma once

#include "app/shell/route_table.h"
#include "home_setup.h"

namespace home {

inline constexpr const char* kHomeRoute = "/homeScreen";

// "/homeScreen" opens the home page; it takes no argument. The page shows the
// lists of the same table beside its cards, so the table must outlive it.
void registerHomeRoutes(app::RouteTable& routes, const HomeSetup& setup);

}  // namespace home
