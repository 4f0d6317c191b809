#include "other_expenses_routes.h"

#include "other_expenses_screen.h"

namespace other_expenses {

void registerOtherExpensesRoutes(app::RouteTable& routes, const ExpenseSetup& setup) {
    // No page opens the list as a picker, so its key changes nothing yet.
    routes.add(kOtherExpensesRoute, [setup](const std::optional<app::PageKey>&) {
        return std::make_unique<OtherExpensesScreen>(setup);
    });
}

}  // namespace other_expenses
