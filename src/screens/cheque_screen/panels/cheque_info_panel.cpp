/*
 * Shows one cheque's details with a tick for its done state and a button that opens the editor of
 * its holder. The panel works on its own copy of the cheque, and both buttons act only while the
 * page it was opened from still exists. Writes and lookups go through a ChequeStore made for the
 * occasion and run inside app::guard, so a failure is reported on that page and the panel stays as
 * it was.
 */
#include "cheque_info_panel.h"

#include <QPointer>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/check_button.h"
#include "common/widgets/label_value_rows.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "services/shop_data.h"
#include "screens/cheque_screen/services/cheque_store.h"

namespace cheque {

namespace {

const QColor kOrange(0xFF, 0x98, 0x00);

}  // namespace

// The buttons are made here and handed to the private constructor because they are needed twice:
// by the dialog base as its actions, and by the members that keep them.
ChequeInfoPanel::ChequeInfoPanel(const ChequeSetup& setup, app::Page& page, HeldCheque cheque)
    : ChequeInfoPanel(setup, page, std::move(cheque),
                      new widgets::ActionButton({.icon = QStringLiteral("edit"),
                                                 .label = app::AppLocalizations::current().edit(),
                                                 .backgroundColor = kOrange,
                                                 .height = 40,
                                                 .fontSize = 14}),
                      new widgets::CheckButton({.label = app::AppLocalizations::current().chequeCashed()})) {}

ChequeInfoPanel::ChequeInfoPanel(const ChequeSetup& setup, app::Page& page, HeldCheque cheque,
                                 QAbstractButton* edit, widgets::CheckButton* done)
    : widgets::CustomDialog({.title = app::AppLocalizations::current().chequeDetailsTitle(),
                             .body = new widgets::LabelValueRows(ChequeTools::infoRows(cheque)),
                             .actions = {done, edit}}),
      edit_(edit),
      done_(done) {
    // A cheque whose done state was never set shows as not done.
    done_->setValue(cheque.cheque->isDone.value_or(false));
    // The page may be destroyed while the dialog is open; the QPointer then turns null and the
    // taps do nothing.
    QPointer<app::Page> onPage(&page);
    // A tap asks for the other value; the tick shows it once it is stored.
    connect(done_, &QAbstractButton::clicked, this, [this, onPage, setup, cheque] {
        if (!onPage) return;
        const bool value = !done_->value();
        const bool stored = app::guard(onPage.data(), QStringLiteral("ChequeTools - updateCheque error"),
                                       [&] { ChequeStore(setup.data).markDone(cheque, value); });
        if (stored) done_->setValue(value);
    });
    // Dialogs stand above every page of the window, so this one closes
    // before the editor opens rather than staying over it.
    connect(edit, &QAbstractButton::clicked, this, [this, onPage, setup, cheque] {
        // Closes only when an editor opened: with a missing record or a refused navigation the
        // details stay on screen.
        if (onPage && openChequeHolder(setup, *onPage, cheque)) closeWith(QString());
    });
}

// Returns false when the page has no navigator, when the lookup throws and when goTo refuses, as
// opened is set only from goTo's result.
bool openChequeHolder(const ChequeSetup& setup, app::Page& page, const HeldCheque& cheque) {
    app::Navigator* navigator = page.navigator();
    if (!navigator) return false;
    bool opened = false;
    app::guard(&page, QStringLiteral("ChequeInfoPanel - edit error"), [&] {
        const ChequeStore store(setup.data);
        // The ledger id decides alone: a cheque that carries both a bill id and a ledger id opens
        // the book account, not the bill.
        if (cheque.ledgerId.empty()) {
            auto bill = store.bills().get(std::string(cheque.billId));
            if (!bill) throw std::runtime_error("the bill that holds the cheque is no longer stored");
            bill::BillEditorArgs args;
            args.oldBill = std::move(bill);
            opened = app::goTo(*navigator, setup.users, bill::kAddBillRoute, std::move(args), true);
        } else {
            auto ledger = store.ledgers().get(std::string(cheque.ledgerId));
            if (!ledger) throw std::runtime_error("the book account that holds the cheque is no longer stored");
            opened = app::goTo(*navigator, setup.users, ledger::kAddBookAccountRoute,
                               ledger::LedgerEditorArgs(ledger), true);
        }
    });
    return opened;
}

}  // namespace cheque
