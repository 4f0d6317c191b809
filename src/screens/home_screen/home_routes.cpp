/*
 * Registers the home route with a factory whose pages share one copy of the setup.
 */
#include "home_routes.h"

#include "home_screen.h"

namespace home {

void registerHomeRoutes(app::RouteTable& routes, const HomeSetup& setup) {
    auto shared = std::make_shared<const HomeSetup>(setup);
    routes.add(kHomeRoute, [shared, &routes] {
        return std::make_unique<HomeScreen>(shared, routes);
    });
}

}  // namespace home
