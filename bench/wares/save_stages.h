#pragma once

#include <cstddef>

namespace ware_bench {

// Where a custom-order save over n stored wares spends its time, stage by
// stage, with the ware list page open beneath it as in the application:
// the new order, the store's encoding (its floor), the batch put, the flush,
// the change events reaching the ware index and the list page's rebuild.
void printCustomOrderStages(std::size_t n);

}  // namespace ware_bench
