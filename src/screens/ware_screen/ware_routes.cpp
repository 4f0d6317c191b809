#include "ware_routes.h"

#include "add_ware_screen.h"
#include "app/shell/route_table.h"

namespace ware {

void registerWareRoutes(app::RouteTable& routes, const WareEditorSetup& setup) {
    routes.add(kAddWareRoute, [setup](const WarePtr& ware) { return std::make_unique<AddWareScreen>(ware, setup); });
}

}  // namespace ware
