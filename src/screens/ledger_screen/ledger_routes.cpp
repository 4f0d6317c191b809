#include "ledger_routes.h"

#include "add_book_account.h"
#include "book_account_screen.h"
#include "screens/bill_screen/shared/parts/prepared_ware_cache.h"

namespace ledger {

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& given) {
    LedgerSetup setup = given;
    if (!setup.wares) setup.wares = std::make_shared<bill::PreparedWareCache>(setup.data);
    routes.add(kAddBookAccountRoute, [setup](const LedgerEditorArgs& args) {
        return std::make_unique<AddBookAccount>(args, setup);
    });
    routes.add(kBookAccountListRoute, [setup] { return std::make_unique<BookAccountScreen>(setup); });
}

}  // namespace ledger
