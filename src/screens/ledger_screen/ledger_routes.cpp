/*
 * Ties the two book-account routes to builders that each hold a copy of the setup, so only what
 * its references name must outlive registration.
 */
#include "ledger_routes.h"

#include "add_book_account.h"
#include "book_account_screen.h"
#include "screens/ware_screen/services/prepared_ware_source.h"

namespace ledger {

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& given) {
    LedgerSetup setup = given;
    // Filled in before the captures, so both builders share one source.
    if (!setup.wares) setup.wares = std::make_shared<ware::PreparedWareSource>(setup.data);
    routes.add(kAddBookAccountRoute, [setup](const LedgerEditorArgs& args) {
        return std::make_unique<AddBookAccount>(args, setup);
    });
    routes.add(kBookAccountListRoute, [setup] { return std::make_unique<BookAccountScreen>(setup); });
}

}  // namespace ledger
