#pragma once

#include <tuple>

#include "app/shell/route.h"
#include "app/shell/shell_routes.h"

namespace backup {

// The backup page. The selective restore page is the route table's own
// "content://" fallback, app::kLoadBackupRoute.
inline constexpr app::Route<> kBackupRoute{"backup-screen"};

inline constexpr std::tuple kBackupRoutes{kBackupRoute, app::kLoadBackupRoute};

}  // namespace backup
