#pragma once

#include <cstdint>
#include <cstddef>
#include <limits>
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
    int64_t wareBytesOnDisk = 0;
    struct Open {
        double seconds = std::numeric_limits<double>::infinity();  // the best of three opens
        double peakBytes = 0;  // the most memory one open added at its peak
        double wareHeapBytes = 0;  // the heap the ware box holds once open
        double billHeapBytes = 0;  // the heap the bill box holds once open
    };
    // The floor of any open: reading both files whole and checking every
    // frame's length and CRC, without decoding a record; the best of three.
    double readAndCheckSeconds = std::numeric_limits<double>::infinity();
    Open onSmallPages;  // the heap as a program gets it
    Open onHugePages;   // the heap on transparent huge pages, as the application runs
    // sizeof of each record type the open builds, by name.
    std::vector<std::pair<std::string, std::size_t>> recordSizes;
};

}  // namespace bench
