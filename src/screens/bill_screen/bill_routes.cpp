#include "bill_routes.h"

#include "add_bill.h"

namespace bill {

void registerBillRoutes(app::RouteTable& routes, const bills::BillSetup& setup) {
    routes.add(kAddBillRoute, [setup](const BillEditorArgs& args) { return std::make_unique<bills::AddBill>(args, setup); });
}

}  // namespace bill
