#pragma once

#include "analytics_series.h"
#include "services/shop_data.h"

namespace analytics {

// The boxes the figures are read from, as they hold at the call.
AnalyticsSnapshot snapshotOf(const services::ShopData& data);

}  // namespace analytics
