#pragma once

#include <optional>
#include <tuple>

#include "app/shell/route.h"
#include "app/shell/route_table.h"

namespace app {
class UserProvider;
}
namespace services {
class ShopData;
}

namespace cheque {

// The cheque list; its key, when given, is the page's own and changes
// nothing else.
inline constexpr app::Route<std::optional<app::PageKey>> kChequeListRoute{"/ChequeListScreen"};

inline constexpr std::tuple kChequeRoutes{kChequeListRoute};

// What the cheque pages read and write through; it outlives them.
struct ChequeSetup {
    const services::ShopData& data;
    const app::UserProvider& users;
};

void registerChequeRoutes(app::RouteTable& routes, const ChequeSetup& setup);

}  // namespace cheque
