// What the book-account editor's controls do: the save, the leave question,
// the type and counter-party changes, and the calls to the ware picker, the
// bill editor and the line and payment dialogs.
#include <QPointer>

#include "add_book_account.h"
#include "app/errors/error_handler.h"
#include "app/l10n/labels.h"
#include "app/shell/navigator.h"
#include "app/shell/role_check.h"
#include "common/widgets/custom_alert.h"
#include "model/keyed_record.h"
#include "parts/book_part.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "screens/bill_screen/shared/panels/ware_to_bill_panel.h"
#include "screens/ledger_screen/services/ledger_store.h"

namespace ledger {

namespace {

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

}  // namespace

bool AddBookAccount::save() { return saveFrom(SaveCall::button); }

// Returns true only when the account was stored. closing_ is set on that path alone, so after a
// failure or a refusal the editor stays open and can be saved again.
bool AddBookAccount::saveFrom(SaveCall call) {
    if (closing_) return false;
    LedgerEditorState::SaveOutcome outcome{};
    try {
        outcome = state_->save();
    } catch (...) {
        // The state's save may throw. The error is reported on this page and counts as not saved.
        app::ErrorHandler::errorManger(this, std::current_exception(),
                                       {.route = QStringLiteral("AddBookAccount saveLedgerOnLocalStorage error"),
                                        .showSnackbar = true,
                                        .title = texts().ledgerNotSaved()});
        return false;
    }
    switch (outcome) {
        case LedgerEditorState::SaveOutcome::noCounterParty:
            // A missing counter-party is told in different words depending on the way in: a
            // warning after the save button, a plain message after the leave question.
            if (call == SaveCall::button)
                app::showSnackBar(*this, texts().ledgerNoCustomerChosen(), app::SnackType::warning);
            else
                app::showSnackBar(*this, texts().ledgerNoCustomerSet(), app::SnackType::normal);
            return false;
        case LedgerEditorState::SaveOutcome::duplicate:
            app::showSnackBar(*this, texts().ledgerDuplicate(), app::SnackType::warning);
            return false;
        case LedgerEditorState::SaveOutcome::saved:
            break;
    }
    // Set before closing, so that another press of the save button or another request to leave
    // does nothing while the page goes away.
    closing_ = true;
    closePage();
    return true;
}

// Without changes the page closes at once. Otherwise it stays until the question is answered, and
// the answer arrives through the alert's callbacks after this method has returned.
void AddBookAccount::requestLeave() {
    if (closing_) return;
    if (!state_->didUpdateData()) {
        closing_ = true;
        return closePage();
    }
    // The alert's callbacks may run when the page is already gone, so they hold a guarded pointer
    // that turns null with it.
    QPointer<AddBookAccount> self(this);
    auto* alert = new widgets::CustomAlert({.question = texts().saveChangesQuestion(),
                                            .onYes =
                                                [self](widgets::CustomAlert& alert) {
                                                    alert.closeWith(true);
                                                    // Yes does not close the page by itself: saveFrom()
                                                    // closes it only if the save succeeds, so an account
                                                    // without a counter-party or a duplicate one stays
                                                    // open for correction.
                                                    if (self) self->saveFrom(SaveCall::leaveQuestion);
                                                },
                                            .onNo =
                                                [self](widgets::CustomAlert& alert) {
                                                    alert.closeWith(false);
                                                    // The page may have begun to close by another way
                                                    // while the question was open; closing it twice is
                                                    // avoided here.
                                                    if (!self || self->closing_) return;
                                                    self->closing_ = true;
                                                    self->closePage();
                                                }});
    alert->setObjectName(QStringLiteral("leaveQuestion"));
    alert->open(this);
}

// Nothing changes before the answer is yes. The type is captured by value, because the caller's
// reference need not live until then.
void AddBookAccount::askTypeChange(const std::string& type) {
    const QString from = app::ledgerTypeTranslate(QString::fromStdString(state_->ledgerType()));
    const QString to = app::ledgerTypeTranslate(QString::fromStdString(type));
    QPointer<AddBookAccount> self(this);
    auto* alert = new widgets::CustomAlert(
        {.question = texts().changeLedgerType().arg(from, to),
         .description = texts().ledgerTypeChangeNote(),
         .onYes = [self, type](widgets::CustomAlert& alert) {
             alert.closeWith(true);
             if (!self) return;
             // The state decides whether the new type would clash with another account. The
             // refresh follows in both cases, so the toggle ends on the type the state really
             // holds.
             if (self->state_->setType(type) == LedgerEditorState::Change::duplicate)
                 app::showSnackBar(*self, texts().ledgerDuplicate(), app::SnackType::warning);
             self->refresh();
         }});
    alert->setObjectName(QStringLiteral("typeQuestion"));
    alert->open(this);
    // The toggle shows the account's type until the question is answered.
    refresh();
}

// Unlike a type change this is done without a question. A clash is only reported, and the header
// then shows the counter-party that the state holds.
void AddBookAccount::changeCounterParty(const LedgerEditorState::CustomerPtr& customer) {
    if (state_->setCounterParty(customer) == LedgerEditorState::Change::duplicate)
        app::showSnackBar(*this, texts().ledgerDuplicate(), app::SnackType::warning);
    // The card that called is redrawn after it is done with the call.
    QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
}

// Opens the ware picker as a page of its own, for the account's present type. It returns its lines
// through the callback; an empty result means that nothing was picked and leaves the account
// alone. Without a navigator the call does nothing.
void AddBookAccount::openWarePicker() {
    app::Navigator* navigator = this->navigator();
    if (!navigator) return;
    QPointer<AddBookAccount> self(this);
    app::goTo(*navigator, setup_.users, bill::kAddPurchaseRoute,
              std::optional<QString>(QString::fromStdString(state_->ledgerType())), true,
              [self](const std::optional<bill::PurchaseLines>& picked) {
                  if (!self || !picked) return;
                  self->state_->addPickedLines(*picked);
                  self->refresh();
              });
}

void AddBookAccount::openBillEditor() {
    app::Navigator* navigator = this->navigator();
    if (!navigator) return;
    // The bill editor starts with the account's counter-party and with the bill type that matches
    // the account: cost for a cost account, sale for any other.
    bill::BillEditorArgs args;
    args.key = kAddBookAccountRoute.name();
    args.oldCustomer = state_->counterParty();
    args.type = state_->isCost() ? QStringLiteral("cost") : QStringLiteral("sale");
    QPointer<AddBookAccount> self(this);
    app::goTo(*navigator, setup_.users, bill::kAddBillRoute, std::move(args), true,
              [self](const std::optional<std::shared_ptr<const model::Bill>>& saved) {
                  // Two things can be empty here: the result itself and the bill pointer inside
                  // it. Both are checked before the bill is joined.
                  if (self && saved && *saved) self->joinReturnedBill(**saved);
              });
}

// The state may refuse the bill, which is told as a warning. The refresh runs either way.
void AddBookAccount::joinReturnedBill(const model::Bill& bill) {
    if (!state_->addBill(bill)) app::showSnackBar(*this, texts().ledgerBillElsewhere(), app::SnackType::warning);
    refresh();
}

// The dialog is given what is payable on the account as edited now, unsaved changes included. The
// payment goes into the state only and is stored with the account's save.
void AddBookAccount::openPaymentDialog() {
    QPointer<AddBookAccount> self(this);
    bill::PaymentToBill::ask(this, state_->working().payable().toDouble(), std::nullopt,
                              {.snippets = {setup_.users, setup_.data.shop()},
                               .picker = setup_.picker,
                               .buttonLabel = app::AppLocalizations::current().addToAccount()},
                              [self](model::Payment payment) {
                                  if (!self) return;
                                  self->state_->addPayment(std::move(payment));
                                  self->refresh();
                              });
}

// The edited line goes straight to the callback of the caller. For the book part, the way back to
// the totals is its onChanged callback, which refreshes the page.
void AddBookAccount::editLine(const model::Purchase& line, bool isCost, std::function<void(model::Purchase)> onEdited) {
    bill::WareToBillPanel::edit(this, line, isCost,
                                 {.wares = setup_.data.wares(), .users = &setup_.users, .picker = setup_.picker},
                                 std::move(onEdited));
}

void AddBookAccount::editBill(const model::Bill& bill, std::function<void(model::Bill)> onSaved) {
    app::Navigator* navigator = this->navigator();
    if (!navigator) return;
    // The bill as stored now: it may have changed since the account was opened.
    const LedgerStore store(setup_.data);
    // The store is asked only if the bill's id can serve as a key. If it cannot, or no bill is
    // stored under it, the editor opens on a copy of the bill held by the account.
    std::shared_ptr<const model::Bill> stored =
        model::usableAsKey(bill.billId) ? store.bills().get(*bill.billId) : nullptr;
    if (!stored) stored = std::make_shared<const model::Bill>(bill);
    bill::BillEditorArgs args;
    args.key = kAddBookAccountRoute.name();
    args.oldBill = std::move(stored);
    app::goTo(*navigator, setup_.users, bill::kAddBillRoute, std::move(args), true,
              [onSaved = std::move(onSaved)](const std::optional<std::shared_ptr<const model::Bill>>& saved) {
                  // Leaving the bill editor without a saved bill skips the callback, so the
                  // account's entry stays as it was.
                  if (saved && *saved) onSaved(**saved);
              });
}

}  // namespace ledger
