#pragma once

#include "dorv/dorv_impl.h"
#include "services/boxes.h"
#include "services/shop_record.h"

// The shop record of the test store, for tests that set it up or read it
// back outside a fixture's services.
namespace stored_shop {

inline services::RecordBox<model::Shop> box() { return services::Boxes(dorv::Dorv()).box(services::kShopBox); }
inline std::shared_ptr<const model::Shop> get() { return services::storedShop(box()); }
inline void put(const model::Shop& shop) {
    auto shops = box();
    services::putShop(shops, shop);
}

}  // namespace stored_shop
