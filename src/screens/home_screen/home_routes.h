#pragma once

#include <tuple>

#include "app/shell/route_table.h"
#include "home_setup.h"

namespace home {

inline constexpr app::Route<> kHomeRoute{"/homeScreen"};

inline constexpr std::tuple kHomeRoutes{kHomeRoute};

// The page shows the lists of the same table beside its cards, so the table
// must outlive it.
void registerHomeRoutes(app::RouteTable& routes, const HomeSetup& setup);

}  // namespace home
