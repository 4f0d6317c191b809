#include "shop_data.h"

namespace services {

ShopSettings& ShopData::shop() const {
    if (!shop_) shop_ = std::make_unique<ShopSettings>(boxes_.box(kShopBox));
    return *shop_;
}

}  // namespace services
