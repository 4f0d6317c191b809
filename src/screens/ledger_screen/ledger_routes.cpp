#include "ledger_routes.h"

#include "add_book_account.h"

namespace ledger {

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& setup) {
    routes.add(kAddBookAccountRoute, [setup](const LedgerEditorArgs& args) {
        return std::make_unique<AddBookAccount>(args, setup);
    });
}

}  // namespace ledger
