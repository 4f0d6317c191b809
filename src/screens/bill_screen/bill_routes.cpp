#include "bill_routes.h"

#include "bill_list_screen.h"

namespace bill {

void registerBillRoutes(app::RouteTable& routes, const BillSetup& setup) {
    routes.add(kBillListRoute, [setup](const std::optional<app::PageKey>& key) {
        return std::make_unique<BillListScreen>(key, setup);
    });
}

}  // namespace bill
