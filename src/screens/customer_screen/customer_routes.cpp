/*
 * Connects the two customer routes to factories for their pages; each factory copies the setup,
 * but the users and data it refers to must outlive the routes.
 */
#include "customer_routes.h"

#include "add_customer_screen.h"
#include "customer_list_screen.h"

namespace customer {

void registerCustomerRoutes(app::RouteTable& routes, const CustomerSetup& setup) {
    routes.add(kAddCustomerRoute, [setup](const std::shared_ptr<const model::User>& customer) {
        return std::make_unique<AddCustomerScreen>(customer, setup);
    });
    routes.add(kCustomerListRoute, [setup](const std::optional<app::PageKey>& key) {
        return std::make_unique<CustomerListScreen>(key, setup);
    });
}

}  // namespace customer
