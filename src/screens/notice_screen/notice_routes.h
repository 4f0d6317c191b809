#pragma once

#include <tuple>

#include "app/shell/route.h"

namespace notice {

inline constexpr app::Route<> kNoticeRoute{"/notification-screen"};

inline constexpr std::tuple kNoticeRoutes{kNoticeRoute};

}  // namespace notice
