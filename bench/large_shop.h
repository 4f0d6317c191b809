#pragma once

#include <cstddef>
#include <string>

#include "large_shop_result.h"
#include "results.h"

namespace bench {

// Writes a shop of generated wares and bills (about 1.7 KB each) into the
// boxes "ware_db" and "bill_db" in `dir`, as the application names them.
void writeShop(const std::string& dir, std::size_t wares, std::size_t bills);

// 100,000 wares and 100,000 bills of about 1.7 KB at scale 1, each open
// timed in a fresh process (this program run with kOpenOption).
LargeShopResult runLargeShop(const std::string& dir, const Scale& scale);

// The option under which this program opens the shop in a folder once and
// prints seconds, peak bytes, wares and bills on one line.
inline constexpr const char* kOpenOption = "--open-large-shop";
int openLargeShopOnce(const std::string& dir);

}  // namespace bench
