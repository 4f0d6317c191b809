#pragma once

#include <memory>
#include <vector>

#include "analytics_series.h"
#include "model/ware.h"
#include "services/shop_data.h"

namespace analytics {

// The boxes the figures are read from, as they hold at the call.
AnalyticsSnapshot snapshotOf(const services::ShopData& data);
std::vector<std::shared_ptr<const model::Ware>> waresOf(const services::ShopData& data);

}  // namespace analytics
