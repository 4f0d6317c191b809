#pragma once

#include <string>

#include "large_shop_result.h"
#include "results.h"

namespace bench {

// 100,000 wares and 100,000 bills of about 1.7 KB at scale 1.
LargeShopResult runLargeShop(const std::string& dir, const Scale& scale);

}  // namespace bench
