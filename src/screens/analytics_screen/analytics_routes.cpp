/*
 * Registers the analytics page's route, and makes and starts the series keeper it reads from.
 */
#include "analytics_routes.h"

#include "analytics_screen.h"
#include "app/shell/route_table.h"
#include "services/series_keeper.h"

namespace analytics {

std::shared_ptr<SeriesKeeper> makeSeriesKeeper(const services::ShopData& data) {
    return std::make_shared<SeriesKeeper>(data);
}

void startSeriesKeeper(SeriesKeeper& keeper) { keeper.start(); }

void registerAnalyticsRoutes(app::RouteTable& routes, AnalyticsSetup setup) {
    // Made before the lambda copies the setup, so that every opening shares one keeper.
    if (!setup.keeper) setup.keeper = makeSeriesKeeper(setup.data);
    routes.add(kAnalyticsRoute, [setup] { return std::make_unique<AnalyticsScreen>(setup); });
}

}  // namespace analytics
