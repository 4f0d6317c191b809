/*
 * Registers the cheque list's route with a factory that copies the setup, references included, and
 * ignores the page key.
 */
#include "cheque_routes.h"

#include "cheque_list_screen.h"

namespace cheque {

void registerChequeRoutes(app::RouteTable& routes, const ChequeSetup& setup) {
    routes.add(kChequeListRoute, [setup](const std::optional<app::PageKey>&) {
        return std::make_unique<ChequeListScreen>(setup);
    });
}

}  // namespace cheque
