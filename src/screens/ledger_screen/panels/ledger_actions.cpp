/*
 * Runs the delete and the edit of a stored book account, both behind a role check and both naming
 * the account by its key. The delete waits for the user's answer; the edit reads the account
 * afresh and passes it to the editor's route.
 */
#include "ledger_actions.h"

#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/shell/navigator.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "page_kit/inputs/confirm_action.h"
#include "services/shop_data.h"
#include "screens/ledger_screen/services/ledger_store.h"

namespace ledger {

void confirmLedgerDelete(const LedgerAccess& setup, app::Page& page, const std::string& ledgerId,
                         const QString& question, std::function<void()> deleted) {
    if (!app::userPermission(&page, setup.users, QStringLiteral("deleteLedger"))) return;
    // The key is copied but the boxes are held by reference, so they must outlive the question.
    widgets::confirmAction(page, question, QStringLiteral("BookAccountScreen - delete error"),
                           [&data = setup.data, ledgerId] { LedgerStore(data).remove(ledgerId); },
                           std::move(deleted));
}

bool openLedgerEditor(const LedgerAccess& setup, app::Page& page, const std::string& ledgerId) {
    app::Navigator* navigator = page.navigator();
    if (!navigator) return false;
    bool opened = false;
    // A throw in here leaves `opened` false, which keeps the caller's dialog open.
    app::guard(&page, QStringLiteral("BookAccountScreen - edit error"), [&] {
        auto stored = LedgerStore(setup.data).byId(ledgerId);
        if (!stored) throw std::runtime_error("the book account is no longer stored");
        opened = app::goTo(*navigator, setup.users, kAddBookAccountRoute, LedgerEditorArgs(std::move(stored)), true);
    });
    return opened;
}

}  // namespace ledger
