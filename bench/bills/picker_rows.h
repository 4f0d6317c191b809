#pragma once

#include "screens/bill_screen/bill_routes.h"
#include "until_painted.h"

namespace bench {

// The full ware picker and the bill editor's inline one over the shop's
// wares, drawn as the application draws them: each opening from the page's
// making until its chips paint, keys typed into the search, clicks on chips,
// and a ware renamed, added and removed in the box while it is open; each
// until painted, beside a plain list of the names doing the like. Needs a
// QApplication; `store` runs the store's deferred work. Prints its rows;
// false when a target is missed.
bool runPickerRows(const bill::BillSetup& setup, CountingExecutor& store);

}  // namespace bench
