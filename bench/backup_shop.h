#pragma once

#include <string>

#include "support/generated_shop.h"

namespace bench {

// A generated shop written into the application's boxes in `dir` and closed again, its pictures named (not made) in
// `dir`/pictures: at the full size, a shop of about 220 MB of box files, as a large shop's owner keeps it.
void writeShopBoxes(const generated_shop::ShopSize& size, const std::string& dir);

}  // namespace bench
