#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "screens/ledger_screen/ledger_routes.h"

namespace app {
class Page;
}

namespace ledger {

// The delete of a book account from its tile, side panel or dialog: the
// role check ("deleteLedger", which tells the user when it refuses), then
// `question`; "بله" deletes the account by its key, then runs `deleted`. A
// failed delete is recorded and shown on the page. The account's bills and
// the stock its lines moved stay.
void confirmLedgerDelete(const LedgerAccess& setup, app::Page& page, const std::string& ledgerId,
                         const QString& question, std::function<void()> deleted = {});

// The book-account editor over the account as stored now, after the role
// check; an account gone meanwhile is reported. True when the editor opened.
bool openLedgerEditor(const LedgerAccess& setup, app::Page& page, const std::string& ledgerId);

}  // namespace ledger
