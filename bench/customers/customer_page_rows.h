#pragma once

#include "screens/customer_screen/services/customer_tools.h"

namespace customer_bench {

// The customer list page itself over a store of the given customers: opening
// it, and keys typed into its search field, each until the list repainted.
// Needs a QApplication. Prints its rows; false when a target is missed.
bool runPageRows(const customer::Customers& customers);

}  // namespace customer_bench
