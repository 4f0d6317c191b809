#include "shop_data.h"

#include <unordered_set>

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
    // In key order, each group where its first ware has it.
    std::vector<std::string> groups;
    std::unordered_set<std::string> seen;
    boxes_.box(kWareBox).forEach([&](const std::shared_ptr<const model::Ware>& ware) {
        std::string group = ware->category.value_or("");
        if (seen.insert(group).second) groups.push_back(std::move(group));
    });
    return groups;
}

ShopSettings& ShopData::shop() const {
    if (!shop_) shop_ = std::make_unique<ShopSettings>(boxes_.box(kShopBox));
    return *shop_;
}

}  // namespace services
