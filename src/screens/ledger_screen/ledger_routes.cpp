#include "ledger_routes.h"

#include "add_book_account.h"
#include "book_account_screen.h"

namespace ledger {

void registerLedgerRoutes(app::RouteTable& routes, const LedgerSetup& setup) {
    routes.add(kAddBookAccountRoute, [setup](const LedgerEditorArgs& args) {
        return std::make_unique<AddBookAccount>(args, setup);
    });
    routes.add(kBookAccountListRoute, [setup] { return std::make_unique<BookAccountScreen>(setup); });
}

}  // namespace ledger
