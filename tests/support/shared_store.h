#pragma once

#include <memory>

#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "model/shop.h"
#include "services/boxes.h"
#include "services/shop_record.h"

namespace shared_store {

// The process-wide store takes the record adapters from whichever test asks
// first; the tests of one binary share it, so asking again changes nothing.
inline void registerRecordAdapters() {
    if (!dorv::Dorv().findAdapterForTypeId(model::ShopAdapter().typeId() + 32))
        model::registerRecordAdapters(dorv::Dorv());
}

// The shop record at key 0 of the process-wide store's open "shop_db", as a
// test arranges it.
inline void putShop(const model::Shop& shop) {
    auto shops = services::Boxes(dorv::Dorv()).box(services::kShopBox);
    services::putShop(shops, shop);
}
inline std::shared_ptr<const model::Shop> storedShop() {
    return services::storedShop(services::Boxes(dorv::Dorv()).box(services::kShopBox));
}

}  // namespace shared_store
