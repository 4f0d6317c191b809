#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Opening a large shop: its ware box and its bill box, made of the
// application's own records, from closed files to every record in memory.
struct LargeShopResult {
    std::size_t wares = 0;
    std::size_t bills = 0;
    int64_t bytesOnDisk = 0;
    double seconds = 0;     // the best of three opens
    double peakBytes = 0;   // the most memory one open added at its peak
    // sizeof of each record type the open builds, by name.
    std::vector<std::pair<std::string, std::size_t>> recordSizes;
};

}  // namespace bench
