#include "prepared_ware_cache.h"

#include "screens/ware_screen/services/prepared_wares.h"
#include "screens/ware_screen/services/ware_store.h"
#include "services/shop_data.h"

namespace bill {

PreparedWareCache::PreparedWareCache(const services::ShopData& data)
    : data_(data),
      // The ware index hears of a change before this does (it watched the
      // box first), so the wares prepared after it are current.
      watch_(ware::WareStore(data).box().watch([this] { prepared_.reset(); })) {}

std::shared_ptr<const ware::PreparedWares> PreparedWareCache::get() {
    if (!prepared_) {
        prepared_ = ware::PreparedWares::ofIndex(data_.wares().entries());
        ++preparations_;
    }
    return prepared_;
}

}  // namespace bill
