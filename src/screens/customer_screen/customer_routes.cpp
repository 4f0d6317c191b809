#include "customer_routes.h"

#include "add_customer_screen.h"

namespace customer {

void registerCustomerRoutes(app::RouteTable& routes, const CustomerSetup& setup) {
    routes.add(kAddCustomerRoute, [setup](const std::shared_ptr<const model::User>& customer) {
        return std::make_unique<AddCustomerScreen>(customer, setup);
    });
}

}  // namespace customer
