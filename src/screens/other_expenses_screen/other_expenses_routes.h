#pragma once

#include <optional>
#include <tuple>

#include "app/shell/route_table.h"

namespace app {
class UserProvider;
}
namespace services {
class ShopData;
}

namespace other_expenses {

// The other expenses and income list; with a key of its own it works as a picker.
inline constexpr app::Route<std::optional<app::PageKey>> kOtherExpensesRoute{"/OtherExpensesScreen"};

inline constexpr std::tuple kOtherExpensesRoutes{kOtherExpensesRoute};

// What the list and its dialogs read and write through; it outlives them.
// The description snippets are stored through the settings holder.
struct ExpenseSetup {
    const services::ShopData& data;
    app::UserProvider& users;
};

void registerOtherExpensesRoutes(app::RouteTable& routes, const ExpenseSetup& setup);

}  // namespace other_expenses
