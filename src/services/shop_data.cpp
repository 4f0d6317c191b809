#include "shop_data.h"

namespace services {

ShopData::ShopData(dorv::DorvImpl& root) : boxes_(root) {
    // Though its index is made later, a store without its ware box fails
    // here, where start-up shows why, rather than on a page.
    boxes_.storeBox(kWareBox);
}

const WareIndex& ShopData::wares() const {
    std::call_once(waresMade_, [this] { wares_ = std::make_unique<WareIndex>(boxes_.box(kWareBox)); });
    return *wares_;
}

ShopSettings& ShopData::shop() const {
    if (!shop_) shop_ = std::make_unique<ShopSettings>(boxes_.box(kShopBox));
    return *shop_;
}

}  // namespace services
