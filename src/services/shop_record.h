#pragma once

#include <memory>

#include "record_box.h"
#include "model/shop.h"

namespace services {

// The shop record lives at the integer key 0 alone: it is put there, never
// added, so that there is never a second one.
inline const dorv::Key kShopKey{0};

// None before the first start put one.
std::shared_ptr<const model::Shop> storedShop(const RecordBox<model::Shop>& shops);
void putShop(RecordBox<model::Shop>& shops, const model::Shop& shop);

}  // namespace services
