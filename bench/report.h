#pragma once

#include <ostream>
#include <string>

#include "results.h"

namespace bench {

// The table of operations per second, the targets met or missed, and notes
// on what each engine did in each workload.
void printReport(std::ostream& out, const Scale& scale, const Results& results, const std::string& folder);

// The large-shop open alone, with its two targets.
void printLargeShopReport(std::ostream& out, const Scale& scale, const LargeShopResult& shop);

}  // namespace bench
