#include "bill_routes.h"

#include "add_purchase_screen.h"
#include "app/shell/route_table.h"
#include "parts/prepared_ware_cache.h"
#include "quick_add_screen.h"

namespace bill {

void registerBillRoutes(app::RouteTable& routes, const BillSetup& given) {
    BillSetup setup = given;
    if (!setup.wares) setup.wares = std::make_shared<bills::PreparedWareCache>(setup.data);
    routes.add(kAddPurchaseRoute, [setup](const std::optional<QString>& type) {
        return std::make_unique<bills::AddPurchaseScreen>(setup, type);
    });
    routes.add(kQuickAddRoute, [setup] { return std::make_unique<bills::QuickAddScreen>(setup); });
}

}  // namespace bill
