#pragma once

#include <tuple>

#include "app/shell/route.h"

namespace analytics {

inline constexpr app::Route<> kAnalyticsRoute{"/analyticsScreen"};

inline constexpr std::tuple kAnalyticsRoutes{kAnalyticsRoute};

}  // namespace analytics
