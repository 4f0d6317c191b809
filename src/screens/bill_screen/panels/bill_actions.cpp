/*
 * Runs edit, print and delete on a bill named only by its id. Each path goes through stored(),
 * which reads the bill from the store and ends the action with an error message when it is
 * missing. Deleting has a second stage: the alert's callback runs later, when the page or the bill
 * may be gone, so it checks both again.
 */
#include "bill_actions.h"

#include <QPointer>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "app/ui_context.h"
#include "common/widgets/custom_alert.h"
#include "print_panel.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/services/bill_store.h"
#include "services/shop_data.h"

namespace bill {

BillActions::BillPtr BillActions::stored(const std::string& id) const {
    BillPtr bill = bill::BillStore(setup_.data).byId(id);
    if (!bill) app::showSnackBar(page_, gone(), app::SnackType::error);
    return bill;
}

void BillActions::edit(const std::string& id) const {
    const BillPtr bill = stored(id);
    if (!bill) return;
    // On a page without a navigator the call ends here with no effect.
    if (auto* navigator = page_.navigator())
        app::goTo(*navigator, setup_.users, kAddBillRoute, BillEditorArgs{.oldBill = bill}, true);
}

void BillActions::print(const std::string& id) const {
    const BillPtr bill = stored(id);
    if (!bill) return;
    bill::PrintPanel::show(page_, *bill, {.users = setup_.users});
}

void BillActions::confirmDelete(const std::string& id, std::function<void()> afterDelete) const {
    if (!app::userPermission(&page_, setup_.users, QStringLiteral("deleteBill"))) return;
    const BillPtr bill = stored(id);
    if (!bill) return;
    // The callback runs after this method has returned, so it holds a guarded page pointer and its
    // own copies of the store, the id and afterDelete, and reaches nothing through this object.
    QPointer<app::Page> page(&page_);
    bill::BillStore store(setup_.data);
    auto* alert = new widgets::CustomAlert(
        {.question = question(*bill),
         .description = keepsStock(),
         .onYes = [page, store, id, afterDelete = std::move(afterDelete)](widgets::CustomAlert& alert) mutable {
             if (!page) return;
             // Only the bill goes: its stock moves and the book accounts stay as they are.
             const bool wasStored = store.byId(id) != nullptr;
             if (!app::guard(page, kDeleteFailedTitle, [&] { store.remove(id); })) return;
             if (afterDelete) afterDelete();
             // The flag was read before the removal: a bill that vanished while the question stood
             // open is reported as gone, though afterDelete has still run.
             app::showSnackBar(*page, wasStored ? done() : gone(),
                               wasStored ? app::SnackType::success : app::SnackType::normal);
             alert.closeWith(true);
         }});
    alert->open(&page_);
}

namespace {
const app::AppLocalizations& actionTexts() { return app::AppLocalizations::current(); }
}  // namespace

// A bill without a customer uses an empty user, and missing name parts become empty strings, but
// the joining space stays: a first name "A" alone gives "A ", and no customer gives " ".
QString BillActions::question(const model::Bill& bill) {
    const model::User none;
    const model::User& party = bill.customer ? *bill.customer : none;
    const QString name = QString::fromStdString(party.name.value_or("")) + u' ' +
                         QString::fromStdString(party.lastName.value_or(""));
    return actionTexts().deleteBillQuestion().arg(name);
}

QString BillActions::done() { return actionTexts().billDeleted(); }
QString BillActions::keepsStock() { return actionTexts().billDeleteKeepsStock(); }
QString BillActions::gone() { return actionTexts().billGone(); }

}  // namespace bill
