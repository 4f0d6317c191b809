#include "prepared_ware_cache.h"

#include "screens/ware_screen/services/prepared_wares.h"
#include "screens/ware_screen/services/ware_store.h"
#include "services/shop_data.h"

namespace bill {

PreparedWareCache::PreparedWareCache(const services::ShopData& data) : data_(data) {}

std::shared_ptr<const ware::PreparedWares> PreparedWareCache::get() {
    if (!prepared_) {
        const services::WareIndex& index = data_.wares();
        // Watched only once the ware index is made: it then hears of a change
        // before this does, so the wares prepared after it are current.
        if (!watching_) {
            watch_ = ware::WareStore(data_).box().watch([this] { prepared_.reset(); });
            watching_ = true;
        }
        prepared_ = ware::PreparedWares::ofIndex(index.entries());
        ++preparations_;
    }
    return prepared_;
}

}  // namespace bill
