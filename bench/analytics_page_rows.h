#pragma once

#include "screens/analytics_screen/services/analytics_series.h"

namespace analytics_bench {

// The analytics page over a store holding the shop's records and `wares` wares, as its user meets it: the series
// made on a worker beforehand (as start-up makes it under the splash), then the page opened until its chart and
// figures are painted, noting whether the "not enough data" message showed meanwhile, and each switch of the range
// selector's mode until the chart repainted with the new figures. Prints its rows; true when every target is met.
// Needs a QApplication; the store's root is set up here.
bool runPageRows(const analytics::AnalyticsSnapshot& shop, std::size_t wares);

}  // namespace analytics_bench
