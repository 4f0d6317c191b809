#pragma once

#include "analytics_series.h"
#include "services/shop_data.h"

namespace analytics {

// The boxes the figures are read from, as they hold at the call.
AnalyticsSnapshot snapshotOf(const services::ShopData& data);
// The stock's worth at the selected sale prices, summed as the box is read:
// no list of the wares is made beside it.
double inventoryValueOf(const services::ShopData& data);

}  // namespace analytics
