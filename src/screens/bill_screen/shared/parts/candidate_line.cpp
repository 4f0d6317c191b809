/*
 * Turns a ware into a new bill line through WareTools, using the shop's current record.
 */
#include "candidate_line.h"

#include "screens/ware_screen/services/ware_tools.h"
#include "services/shop_data.h"

namespace bill {

model::Purchase candidateLine(const services::ShopData& data, const model::Ware& ware, bool isCost) {
    return ware::WareTools::wareToPurchase(ware, data.shop().current(), isCost);
}

}  // namespace bill
