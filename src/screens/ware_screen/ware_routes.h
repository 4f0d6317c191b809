#pragma once

#include "app/shell/route_table.h"
#include "add_ware_screen.h"

namespace ware_screen {

// "/addWareScreen" opens the ware editor: for the ware given as a
// std::shared_ptr<const model::Ware>, or for a new ware without one.
void registerWareRoutes(app::RouteTable& routes, const WareEditorSetup& setup);

}  // namespace ware_screen
