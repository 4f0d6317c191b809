#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/ware_screen/services/prepared_wares.h"

namespace ware_bench {

// n wares as a shop keeps them: Persian and Latin names, a few dozen groups,
// tags, serials and descriptions (some missing), dates over three years,
// fractional stock, second and third prices and discounts. The same for the
// same seed.
ware::WareList generatedWares(std::size_t n, uint64_t seed);

}  // namespace ware_bench
