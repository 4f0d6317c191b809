#include "candidate_line.h"

#include "screens/ware_screen/services/ware_tools.h"
#include "services/shop_data.h"
#include "services/shop_record.h"

namespace bills {

model::Purchase candidateLine(const services::ShopData& data, const model::Ware& ware, bool isCost) {
    const auto shop = services::storedShop(data.boxes().box(services::kShopBox));
    return ware::WareTools::wareToPurchase(ware, shop ? *shop : model::Shop{}, isCost);
}

}  // namespace bills
