/*
 * Reads and writes the shop record by wrapping the store's shop box as a RecordBox.
 */
#include "dorv_boxes.h"

namespace services {

std::shared_ptr<const model::Shop> DorvBoxes::getShop() {
    return storedShop(RecordBox<model::Shop>(getShopInfo().shared()));
}

void DorvBoxes::putShop(const model::Shop& shop) {
    RecordBox<model::Shop> shops(getShopInfo().shared());
    // Qualified because the plain name would find this member.
    services::putShop(shops, shop);
}

}  // namespace services
