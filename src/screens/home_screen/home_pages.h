#pragma once

#include <array>

#include "app/shell/route.h"
#include "screens/analytics_screen/analytics_routes.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/cheque_screen/cheque_routes.h"
#include "screens/customer_screen/customer_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/ware_screen/ware_routes.h"

namespace home {

// The lists the home page leads to, by their place in its pages list: the
// cards name their list by this index, and the wide window's panel shows the
// list of the chosen one.
inline constexpr std::array<app::PlainRoute, 7> kPageRoutes = {
    ledger::kBookAccountListRoute,  bill::kBillListRoute,        ware::kWareListRoute,
    customer::kCustomerListRoute,   cheque::kChequeListRoute,    analytics::kAnalyticsRoute,
    other_expenses::kOtherExpensesRoute,
};

}  // namespace home
