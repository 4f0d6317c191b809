/*
 * Ties the bill routes to the pages they open and makes the prepared wares and bills those pages
 * share. registerBillRoutes() works on a copy of the setup whose gaps it fills, and each page
 * factory captures that copy.
 */
#include "bill_routes.h"

#include "add_bill.h"
#include "add_purchase_screen.h"
#include "app/shell/route_table.h"
#include "bill_list_screen.h"
#include "parts/shared_bills.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "quick_add_screen.h"

namespace bill {

std::shared_ptr<ware::PreparedWareSource> makePreparedWares(const services::ShopData& data) {
    return std::make_shared<ware::PreparedWareSource>(data);
}

std::shared_ptr<bill::SharedBills> makeSharedBills(const services::ShopData& data) {
    return std::make_shared<bill::SharedBills>(data, BillListScreen::sortLabels());
}

void prepareSharedBills(bill::SharedBills& bills) { bills.prepare(); }

void registerBillRoutes(app::RouteTable& routes, const BillSetup& given) {
    BillSetup setup = given;
    // The gaps are filled before the first add(), because each lambda copies setup as it stands
    // then. The shared pointers in those copies lead to the same objects, so later openings reuse
    // them.
    if (!setup.wares) setup.wares = makePreparedWares(setup.data);
    if (!setup.bills) setup.bills = makeSharedBills(setup.data);
    routes.add(kAddBillRoute, [setup](const BillEditorArgs& args) { return std::make_unique<bill::AddBill>(args, setup); });
    routes.add(kAddPurchaseRoute, [setup](const std::optional<QString>& type) {
        return std::make_unique<bill::AddPurchaseScreen>(setup, type);
    });
    routes.add(kQuickAddRoute, [setup] { return std::make_unique<bill::QuickAddScreen>(setup); });
    routes.add(kBillListRoute, [setup](const std::optional<app::PageKey>& key) {
        return std::make_unique<BillListScreen>(key, setup);
    });
}

}  // namespace bill
