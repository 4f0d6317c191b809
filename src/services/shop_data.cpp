#include "shop_data.h"


namespace services {

ShopData::ShopData(dorv::DorvImpl& root) : boxes_(root) {
    // Though its index is made later, a store without its ware box fails
    // here, where start-up shows why, rather than on a page.
    boxes_.storeBox(kWareBox);
}

const WareIndex& ShopData::wares() const {
    std::call_once(waresMade_, [this] {
        wares_ = std::make_unique<WareIndex>(boxes_.box(kWareBox));
        waresReady_.store(true, std::memory_order_release);
    });
    return *wares_;
}

std::vector<std::string> ShopData::wareGroups() const {
    if (waresReady_.load(std::memory_order_acquire)) return wares_->groups();
    return WareIndex::groupsOf(boxes_.box(kWareBox));
}

ShopSettings& ShopData::shop() const {
    if (!shop_) shop_ = std::make_unique<ShopSettings>(boxes_.box(kShopBox));
    return *shop_;
}

}  // namespace services
