/*
 * Reads and replaces the single shop record, storing a fresh copy of what the caller passes.
 */
#include "shop_record.h"

namespace services {

std::shared_ptr<const model::Shop> storedShop(const RecordBox<model::Shop>& shops) { return shops.get(kShopKey); }

void putShop(RecordBox<model::Shop>& shops, const model::Shop& shop) {
    shops.put(kShopKey, std::make_shared<const model::Shop>(shop));
}

}  // namespace services
