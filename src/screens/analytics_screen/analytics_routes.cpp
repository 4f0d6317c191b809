#include "analytics_routes.h"

#include "analytics_screen.h"
#include "app/shell/route_table.h"
#include "services/series_keeper.h"

namespace analytics {

void registerAnalyticsRoutes(app::RouteTable& routes, AnalyticsSetup setup) {
    if (!setup.keeper) setup.keeper = std::make_shared<SeriesKeeper>(setup.data);
    routes.add(kAnalyticsRoute, [setup] { return std::make_unique<AnalyticsScreen>(setup); });
}

}  // namespace analytics
