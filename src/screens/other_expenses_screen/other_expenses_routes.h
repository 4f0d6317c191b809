#pragma once

#include <optional>
#include <tuple>

#include "app/shell/route.h"

namespace other_expenses {

// The other expenses and income list; with a key of its own it works as a picker.
inline constexpr app::Route<std::optional<app::PageKey>> kOtherExpensesRoute{"/OtherExpensesScreen"};

inline constexpr std::tuple kOtherExpensesRoutes{kOtherExpensesRoute};

}  // namespace other_expenses
