#pragma once

#include <cstddef>

namespace ware_bench {

// A bulk edit of every ware of a store of n generated wares through the bulk
// edit panel's save, and a custom-order save through the custom order page
// after moving the first ware to the end; each beside the same writes made
// one put per ware. Prints time and growth of the box file; false when a
// save takes longer than its target.
bool runBulkRows(std::size_t n);

}  // namespace ware_bench
