#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "app/shell/route.h"
#include "ware_setup.h"

namespace app {
class RouteTable;
}

namespace model {
struct Ware;
}

namespace ware {

using WareRecords = std::vector<std::shared_ptr<const model::Ware>>;

// The ware editor: the ware to edit, none for a new one.
inline constexpr app::Route<std::shared_ptr<const model::Ware>> kAddWareRoute{"/addWareScreen"};
// The ware list; with a key of its own it works as a picker and closes
// with the tapped ware.
inline constexpr app::Route<std::optional<app::PageKey>, std::shared_ptr<const model::Ware>> kWareListRoute{
    "/wareListScreen"};
// The custom order page over the given wares.
inline constexpr app::Route<WareRecords> kSortWareRoute{"/sort-ware-screen"};

inline constexpr std::tuple kWareRoutes{kAddWareRoute, kWareListRoute, kSortWareRoute};

// The ware pages built so far; what the setup refers to must outlive the table.
void registerWareRoutes(app::RouteTable& routes, const WareSetup& setup);

}  // namespace ware
