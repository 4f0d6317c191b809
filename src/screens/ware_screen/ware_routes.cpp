#include "ware_routes.h"

namespace ware_screen {

void registerWareRoutes(app::RouteTable& routes, const WareEditorSetup& setup) {
    routes.add(AddWareScreen::kRoute, [setup](const app::RouteArgument& argument) {
        auto ware = app::optionalArgument<WarePtr>(argument, AddWareScreen::kRoute);
        return std::make_unique<AddWareScreen>(ware.value_or(nullptr), setup);
    });
}

}  // namespace ware_screen
