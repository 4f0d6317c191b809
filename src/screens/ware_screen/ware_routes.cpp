/*
 * Ties the ware routes to factories that build a new page for each opening. Each factory captures
 * its own copy of the setup, so the caller's setup object may go away, though not what it refers
 * to.
 */
#include "ware_routes.h"

#include "add_ware_screen.h"
#include "sort_ware_screen.h"
#include "ware_list_screen.h"
#include "app/shell/route_table.h"
#include "services/boxes.h"
#include "services/shop_data.h"

namespace ware {

void registerWareRoutes(app::RouteTable& routes, const WareSetup& setup) {
    routes.add(kAddWareRoute, [setup](const WarePtr& ware) { return std::make_unique<AddWareScreen>(ware, setup); });
    routes.add(kSortWareRoute, [setup](const WareRecords& wares) {
        return std::make_unique<SortWareScreen>(wares, WareStore(setup.data));
    });
    if (!setup.users) return;  // the list shows prices in the shop's currency and asks for rights
    routes.add(kWareListRoute, [setup](const std::optional<app::PageKey>& key) {
        return std::make_unique<WareListScreen>(setup, key);
    });
}

}  // namespace ware
