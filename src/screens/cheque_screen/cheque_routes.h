#pragma once

#include <optional>
#include <tuple>

#include "app/shell/route.h"

namespace cheque {

// The cheque list; with a key of its own it works as a picker.
inline constexpr app::Route<std::optional<app::PageKey>> kChequeListRoute{"/ChequeListScreen"};

inline constexpr std::tuple kChequeRoutes{kChequeListRoute};

}  // namespace cheque
