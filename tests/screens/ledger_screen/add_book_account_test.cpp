/*
 * Drives the account editor through its buttons and calls, then checks the working copy, the shown
 * totals, the store boxes and the stock. A test builds a Rig, fills the boxes, and opens the
 * editor either on a stored record or on nullptr with a type. What the ware picker or the bill
 * editor will hand back is set in rig.picked or rig.billEditor before the action that asks for it.
 * settle() lets events run before effects that do not show at once are checked. Lines cost 1000 a
 * piece unless a price is given, so the expected payables follow from the quantities.
 */
#include <QAbstractButton>
#include <QListView>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/snack_bar.h"
#include "ledger_rig.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/text_data_field.h"
#include "screens/customer_screen/widgets/customer_info_holder.h"
#include "screens/ledger_screen/parts/book_items_model.h"
#include "screens/ledger_screen/parts/book_part.h"
#include "screens/ledger_screen/parts/ledger_header.h"
#include "screens/ledger_screen/parts/ledger_totals.h"
#include "support/qt_test_main.h"

using ledger::AddBookAccount;
using model::Number;

namespace {

// The purchase id is built from the name, so two lines of the same ware carry the same id. With
// the default price, a line adds quantity × 1000 to the payable.
model::Purchase line(const std::string& name, Number quantity, Number sale = 1000) {
    model::Purchase p;
    p.wareName = name, p.quantity = quantity, p.sale = sale, p.unit = "piece", p.purchaseId = "p-" + name;
    return p;
}

// Builds a bill with one line of ware A, worth quantity × 1000. The number is 7 for every bill
// made here, so tests must tell bills apart by id.
model::Bill billOf(const std::string& id, const std::string& type, const model::User& party, Number quantity) {
    model::Bill b;
    b.billId = id, b.type = type, b.customer = party, b.billDate = model::now(), b.billNumber = 7;
    b.purchases = {line("A", quantity)};
    return b;
}

// Adds to LedgerRig the records and lookups these tests need: putting accounts and bills straight
// into the boxes, and reading back the top card, the message bar and the payable row.
struct Rig : LedgerRig {
    using LedgerRig::LedgerRig;

    // Returns the same shared record that it puts in the box. A test can open the editor on it and
    // later compare pointers with stored() to prove that the box entry was not replaced.
    std::shared_ptr<const model::Ledger> account(const std::string& id, const std::string& type,
                                                 const model::User& party, std::vector<model::Purchase> lines) {
        model::Ledger l;
        l.ledgerId = id, l.type = type, l.customer = party, l.purchases = std::move(lines), l.ledgerDate = model::now();
        auto record = std::make_shared<const model::Ledger>(l);
        store.ledgerBox.put(id, record);
        return record;
    }
    // The bill's id is the box key and is dereferenced here, so it must be set; billOf() does
    // that.
    void bill(const model::Bill& b) { store.billBox.put(*b.billId, std::make_shared<const model::Bill>(b)); }
    // Gives null when the box has nothing under the id or holds a record of another kind, so a
    // caller that expects the account dereferences the result directly.
    std::shared_ptr<const model::Ledger> stored(const std::string& id) const {
        return std::dynamic_pointer_cast<const model::Ledger>(store.ledgerBox.get(id));
    }

    widgets::ModalCard* modal() const { return widgets::OverlayHost::of(&store.window())->topModal(); }
    // Null both when no card is open and when the top card is something other than a question, so
    // !alert() reads as "nothing is being asked".
    widgets::CustomAlert* alert() const { return qobject_cast<widgets::CustomAlert*>(modal()); }
    // The message bar shown now, taken away so that the next one shows.
    QString takeSnack() const {
        // Gives an empty string when no bar is shown, so comparing with an expected message also
        // fails if the message never came. The 400 passed to settle() leaves time for the
        // dismissed bar to go.
        auto* bar = widgets::OverlayHost::of(&store.window())->snackBars().current();
        if (!bar) return {};
        const QString text = bar->text();
        bar->dismiss();
        settle(400);
        return text;
    }
    bool editorOpen() const { return editor() != nullptr; }
    // Relies on the payable being the last row of the totals. The text is in the form the user
    // sees, Persian digits with separators, and the editor must be open.
    QString payable() const { return editor()->totals()->rows().back()->shownNumber(); }
};

}  // namespace

class AddBookAccountTest : public QObject {
    Q_OBJECT
private slots:
    // A customer's account with a line and two bills, given a payment and
    // picked wares: the stored account stays as it was until the save.
    void opensEditsAndSavesAnAccountWithItsBills() {
        Rig rig;
        rig.ware("A", 10);
        const auto ali = rig.customer("c1", "Ali", "Rezaei");
        rig.bill(billOf("b1", "sale", *ali, 2));
        rig.bill(billOf("b2", "sale", *ali, 3));
        // The record made by account() has no bills set. The rows beyond its one line must
        // therefore come from the two bills put in the bill box.
        const auto stored = rig.account("l1", "customer", *ali, {line("A", 1)});
        auto* editor = rig.open({stored});
        QVERIFY(editor);
        // One line of the account plus two bills.
        QCOMPARE(editor->bookPart()->itemsModel()->rowCount(), 3);
        QCOMPARE(editor->header()->counterPartyCard()->shownTexts().value(0), QStringLiteral("Ali Rezaei"));
        // 1 + 2 + 3 pieces at 1000 each give 6,000.
        QCOMPARE(rig.payable(), QStringLiteral("۶,۰۰۰"));

        editor->openPaymentDialog();
        auto* payment = qobject_cast<bill::PaymentToBill*>(rig.modal());
        QVERIFY(payment);
        payment->addButton()->click();  // the whole payable, suggested
        // Has to be set before the click, because the rig answers the request for wares with
        // whatever picked holds at that moment.
        rig.picked = bill::PurchaseLines{line("A", 4)};
        editor->header()->addWaresButton()->click();
        LedgerRig::settle();
        // The picked A×4 joins the existing A×1 instead of becoming a second line.
        QCOMPARE(editor->state().working().purchases->at(0).quantity, Number(5));
        // Five pieces on the account and five on the bills make 10,000; the payment of 6,000
        // leaves 4,000.
        QCOMPARE(rig.payable(), QStringLiteral("۴,۰۰۰"));
        QCOMPARE(editor->totals()->payableBand(), bill::colors::kRedAccent);
        // Compares pointers: the box still holds the very record the editor was opened on. The
        // stock is also unchanged at 10, so neither is touched while the account is being edited.
        QCOMPARE(rig.stored("l1"), stored);
        QCOMPARE(rig.stock("A"), Number(10));

        QVERIFY(editor->save());
        LedgerRig::settle();
        QVERIFY(!rig.editorOpen());
        const auto saved = rig.stored("l1");
        QCOMPARE(saved->purchases->at(0).quantity, Number(5));
        QCOMPARE(int(saved->payments->size()), 1);
        QCOMPARE(int(saved->bills->size()), 2);
        QCOMPARE(rig.stock("A"), Number(6));  // 1 sold before, 5 now
    }

    // Leaving is asked about just when the working copy has changes. Each answer is tried: close
    // keeps the editor, no drops the changes, and yes goes through the same checks as a save.
    void leaveQuestionPaths() {
        Rig rig;
        const auto ali = rig.customer("c1", "Ali");
        // Nothing to lose: no question.
        rig.open({nullptr, QStringLiteral("customer")})->requestLeave();
        LedgerRig::settle();
        QVERIFY(!rig.editorOpen() && !rig.alert());
        const auto stored = rig.account("l1", "customer", *ali, {line("A", 1)});
        rig.open({stored})->requestLeave();
        LedgerRig::settle();
        QVERIFY(!rig.editorOpen() && !rig.alert());

        // The close icon stays; "خیر" leaves without saving.
        auto* editor = rig.open({stored});
        // This line exists to make the working copy differ from the stored account; without a
        // change requestLeave() would close the editor and there would be no alert to click.
        rig.picked = bill::PurchaseLines{line("B", 1)};
        editor->openWarePicker();
        LedgerRig::settle();
        editor->requestLeave();
        QVERIFY(rig.alert());
        QCOMPARE(rig.alert()->question(), app::AppLocalizations::current().saveChangesQuestion());
        rig.alert()->closeButton()->click();
        LedgerRig::settle(400);
        // Closing the question cancels the leaving, so the same editor with the same unsaved line
        // can be asked to leave again below.
        QVERIFY(rig.editorOpen() && !rig.alert());
        editor->requestLeave();
        rig.alert()->noButton()->click();
        LedgerRig::settle(400);
        QVERIFY(!rig.editorOpen());
        QCOMPARE(rig.stored("l1"), stored);

        // "بله" without a counter-party says so and stays; with one it saves and leaves.
        editor = rig.open({nullptr, QStringLiteral("supplier")});
        // rig.picked is not set again, so the B line from above serves as the unsaved change of
        // this new account.
        editor->openWarePicker();
        LedgerRig::settle();
        editor->requestLeave();
        rig.alert()->yesButton()->click();
        LedgerRig::settle(400);
        QVERIFY(rig.editorOpen());
        // The failed save behind "yes" leaves its message in the bar. Taking it also clears the
        // bar before the second attempt.
        QCOMPARE(rig.takeSnack(), app::AppLocalizations::current().ledgerNoCustomerSet());
        editor->changeCounterParty(rig.customer("c2", "Sara"));
        editor->requestLeave();
        rig.alert()->yesButton()->click();
        LedgerRig::settle(400);
        QVERIFY(!rig.editorOpen());
        // The customer account l1 and the new supplier account; the attempt without a
        // counter-party stored nothing.
        QCOMPARE(int(rig.store.ledgerBox.length()), 2);
    }

    // A bill the bill editor saved for this account joins its bills and its
    // totals; a bill edited from the book part replaces the very row.
    void billsReturnedFromTheBillEditorJoin() {
        Rig rig;
        const auto ali = rig.customer("c1", "Ali");
        auto* editor = rig.open({nullptr, QStringLiteral("customer")});
        editor->changeCounterParty(ali);
        LedgerRig::settle();
        // Plays the bill editor: builds a bill from the arguments it was called with, stores it
        // and returns it. It dereferences oldCustomer, so the counter-party must be chosen before
        // the button is clicked. A missing type would show up as "?".
        rig.billEditor = [&](const bill::BillEditorArgs& args) {
            auto b = billOf("b9", args.type.value_or("?").toStdString(), *args.oldCustomer, 2);
            rig.bill(b);
            return std::make_shared<const model::Bill>(b);
        };
        editor->header()->addBillButton()->click();
        LedgerRig::settle();
        QCOMPARE(int(rig.billCalls.size()), 1);
        // The call carries the account editor's route name as its key, the bill type "sale" that
        // goes with a customer's account, and the same customer record that was chosen.
        QCOMPARE(rig.billCalls[0].key, std::optional(ledger::kAddBookAccountRoute.name()));
        QCOMPARE(rig.billCalls[0].type, std::optional(QStringLiteral("sale")));
        QCOMPARE(rig.billCalls[0].oldCustomer, ali);
        QCOMPARE(int(editor->state().working().bills->size()), 1);
        QCOMPARE(rig.payable(), QStringLiteral("۲,۰۰۰"));

        rig.billEditor = [&](const bill::BillEditorArgs& args) {
            auto b = *args.oldBill;
            b.purchases = {line("A", 5)};
            return std::make_shared<const model::Bill>(b);
        };
        // The account has no lines of its own, so row 0 is the bill.
        editor->bookPart()->openDetails(0);
        LedgerRig::settle();
        QCOMPARE(rig.billCalls.back().oldBill->billId, std::optional<std::string>("b9"));
        QCOMPARE(int(editor->state().working().bills->size()), 1);
        // 5 × 1000. Had the edited bill been added beside the old one, there would be two bills
        // and 7,000.
        QCOMPARE(rig.payable(), QStringLiteral("۵,۰۰۰"));

        // Leaving the bill editor without a bill changes nothing.
        rig.billEditor = nullptr;
        editor->openBillEditor();
        LedgerRig::settle();
        QCOMPARE(int(editor->state().working().bills->size()), 1);
    }

    // A customer's account of A×5 turned into a supplier's: +5 for A.
    void typeChangeAsksAndMovesStockBothWays() {
        Rig rig;
        rig.ware("A", 5);
        const auto ali = rig.customer("c1", "Ali");
        auto* editor = rig.open({rig.account("l1", "customer", *ali, {line("A", 5)})});
        auto* toggle = editor->header()->typeToggle();
        // Option 0 is the customer and option 1 the supplier.
        toggle->option(1)->click();
        QVERIFY(rig.alert());
        QCOMPARE(rig.alert()->question(), QStringLiteral("تغییر حساب از مشتری به فروشنده"));
        rig.alert()->noButton()->click();
        LedgerRig::settle(400);
        QCOMPARE(editor->state().ledgerType(), std::string("customer"));
        // A refused change must leave the working type and the checked option in agreement, both
        // on customer.
        QVERIFY(toggle->option(0)->isChecked());

        toggle->option(0)->click();  // the current type asks too
        QCOMPARE(rig.alert()->question(), QStringLiteral("تغییر حساب از مشتری به مشتری"));
        rig.alert()->closeButton()->click();
        LedgerRig::settle(400);
        toggle->option(1)->click();
        rig.alert()->yesButton()->click();
        LedgerRig::settle(400);
        QVERIFY(editor->state().isCost());
        QVERIFY(toggle->option(1)->isChecked());
        QVERIFY(editor->save());
        LedgerRig::settle();
        // 5 in stock, 5 returned because the sale no longer counts, and 5 more because the same
        // line is now a purchase: 15.
        QCOMPARE(rig.stock("A"), Number(15));
        QCOMPARE(rig.stored("l1")->type, std::optional<std::string>("supplier"));
    }

    // One account per counter-party and type, never a warning about its own.
    void duplicateCounterPartyIsRefused() {
        Rig rig;
        const auto ali = rig.customer("c1", "Ali");
        const auto alisAccount = rig.account("l1", "customer", *ali, {});
        auto* editor = rig.open({nullptr, QStringLiteral("customer")});
        // Saving without a counter-party is refused with a message of its own, different from the
        // one given after "yes" to the leave question.
        editor->save();
        QCOMPARE(rig.takeSnack(), app::AppLocalizations::current().ledgerNoCustomerChosen());
        editor->changeCounterParty(ali);
        LedgerRig::settle();
        QCOMPARE(rig.takeSnack(), app::AppLocalizations::current().ledgerDuplicate());
        // The refused customer is not kept: the card stays empty, so a later save cannot go
        // through with a duplicate.
        QVERIFY(!editor->header()->counterPartyCard()->isFilled());
        // Ends the first editor before the next one is opened; its pointer must not be used after
        // this.
        rig.store.navigator().pop();

        editor = rig.open({alisAccount});
        // Choosing the customer the account already belongs to finds that same account in the box,
        // and it must not count as a duplicate.
        editor->changeCounterParty(ali);
        LedgerRig::settle();
        QVERIFY(editor->header()->counterPartyCard()->isFilled());
        QVERIFY(editor->save());
    }

    // The account cannot be written: the stock is put back, the failure is
    // shown, and the editor stays open with what was typed.
    void aFailedSaveIsReportedAndTheEditorStays() {
        Rig rig;
        rig.ware("A", 10);
        auto* editor = rig.open({nullptr, QStringLiteral("customer")});
        editor->changeCounterParty(rig.customer("c1", "Ali"));
        rig.picked = bill::PurchaseLines{line("A", 3)};
        editor->openWarePicker();
        LedgerRig::settle();
        // Closing just the account box makes the write of the account fail while the ware box
        // still works, which is what lets the stock be put back to 10.
        rig.store.ledgerBox.impl().close();
        QVERIFY(!editor->save());
        QCOMPARE(rig.takeSnack(), app::AppLocalizations::current().ledgerNotSaved());
        QVERIFY(rig.editorOpen());
        QCOMPARE(rig.stock("A"), Number(10));
        QCOMPARE(editor->state().working().purchases->at(0).quantity, Number(3));
        // The draft still counts as new after the failure; it has not been marked as a stored
        // account.
        QVERIFY(editor->state().isNew());
    }

    // The two saves follow each other without settle(), like a quick double press on the same
    // editor. The second must return false and add no record.
    void aSecondPressOfSaveStoresNothingMore() {
        Rig rig;
        auto* editor = rig.open({nullptr, QStringLiteral("customer")});
        editor->changeCounterParty(rig.customer("c1", "Ali"));
        QVERIFY(editor->save());
        QVERIFY(!editor->save());
        QCOMPARE(int(rig.store.ledgerBox.length()), 1);
    }

    // Narrow: no side bar, no inline picker. Wide: both, and a ware picked
    // inline adds to the account's first line of its name.
    void layoutFollowsTheWindowAndTheInlinePickerAddsLines() {
        Rig rig({450, 800});
        rig.ware("A", 10, 2500);
        auto* editor = rig.open({nullptr, QStringLiteral("customer")});
        QVERIFY(!editor->showsSideBar());
        QVERIFY(!editor->warePicker()->isVisible());
        // Resizes the window under the open editor, so the switch is tested on a live page and not
        // on one built wide from the start.
        rig.store.window().resize(1200, 800);
        LedgerRig::settle();
        QVERIFY(editor->showsSideBar());
        QVERIFY(editor->warePicker()->isVisible());
        // Two lines of the same ware in one pick are merged on arrival: 2 + 1 make one line of 3,
        // and addOne() brings it to 4.
        rig.picked = bill::PurchaseLines{line("A", 2), line("A", 1)};
        editor->openWarePicker();
        LedgerRig::settle();
        editor->warePicker()->addOne(*rig.store.wareBox.get("A"));
        QCOMPARE(int(editor->state().working().purchases->size()), 1);
        QCOMPARE(editor->state().working().purchases->at(0).quantity, Number(4));
        // 4 × 1000: the inline pick raises the quantity at the line's own price. The 2500 given
        // with the ware does not enter, or the total would be 5,500.
        QCOMPARE(rig.payable(), QStringLiteral("۴,۰۰۰"));
    }
};

// The test class is declared with Q_OBJECT inside a .cpp file, so its generated moc code has to be
// included after the class for it to link.
TARVO_QTEST(AddBookAccountTest)
#include "add_book_account_test.moc"
