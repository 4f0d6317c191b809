#pragma once

#include "model/purchase.h"
#include "model/ware.h"

namespace services {
class ShopData;
}

namespace bill {

// The line a picker adds for a ware not yet chosen: one of it at its chosen
// sale price (its cost on a purchase line), its unit, serial and id, the
// shop's default tax on a sale line and none on a purchase line, delivered
// now. Made only when a ware is picked.
model::Purchase candidateLine(const services::ShopData& data, const model::Ware& ware, bool isCost);

}  // namespace bill
