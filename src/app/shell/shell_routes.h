#pragma once

#include <QString>
#include <optional>

#include "route.h"

namespace app {

// The routes the table itself falls back on: the splash for a request
// without a name, and the backup loader for a "content://" name, whose
// optional argument is the path of the backup file to read.
inline constexpr Route<> kSplashRoute{"/splash-screen"};
inline constexpr Route<std::optional<QString>> kLoadBackupRoute{"load-backup-screen"};

}  // namespace app
