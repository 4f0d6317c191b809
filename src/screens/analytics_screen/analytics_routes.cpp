#include "analytics_routes.h"

#include "analytics_screen.h"
#include "app/shell/route_table.h"

namespace analytics {

void registerAnalyticsRoutes(app::RouteTable& routes, const AnalyticsSetup& setup) {
    routes.add(kAnalyticsRoute, [setup] { return std::make_unique<AnalyticsScreen>(setup); });
}

}  // namespace analytics
