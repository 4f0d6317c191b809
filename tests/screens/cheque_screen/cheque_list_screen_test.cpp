/*
 * Drives the cheque list screen as a user would, over a rig that holds the boxes, the navigator
 * and the editors that were opened. The records put into the boxes give two cheques: c1 in a bill
 * that an account also keeps as a copy, and c2 among that account's own payments. The tests read
 * the list through its model, tap a row to get its dialog, then tick or edit from there and look
 * at the boxes or the navigator. Checks that wait do so because the screen follows changes through
 * the event loop.
 */
#include <QAbstractButton>
#include <QListView>
#include <QtTest>

#include "common/widgets/controls/check_button.h"
#include "common/widgets/label_value_rows.h"
#include "common/widgets/list_row_delegate.h"
#include "screens/cheque_screen/cheque_list_screen.h"
#include "screens/cheque_screen/panels/cheque_info_panel.h"
#include "screens/cheque_screen/parts/cheque_list_model.h"
#include "screens/ledger_screen/ledger_list_rig.h"
#include "screens/note_screen/reminder_records.h"
#include "support/qt_test_main.h"

using cheque::ChequeListScreen;
using namespace reminders;

namespace {

// Events are processed after the push so that the page exists before it is dereferenced.
ChequeListScreen& openList(LedgerListRig& rig) {
    rig.store.navigator().push(cheque::kChequeListRoute, std::nullopt);
    QApplication::processEvents();
    return *rig.page<ChequeListScreen>();
}

QStringList ids(const ChequeListScreen& page) {
    QStringList out;
    for (const auto* held : page.model()->cheques()) out << QString::fromStdString(*held->cheque->paymentId);
    return out;
}

// A bill of the bill box with one cheque and a card payment, an account
// that keeps a copy of that bill and a cheque of its own.
void addHolders(LedgerListRig& rig) {
    // The card payment must not show up in the list, so k1 is missing from the expected ids.
    model::Payment card = cash("k1");
    card.method = "card";
    model::Payment fromBill = aCheque("c1", at(10, 9), 5000);
    fromBill.ownerName = "Hasan";
    const model::Bill held = reminders::bill("b1", std::nullopt, {fromBill, card});
    rig.put(held);
    model::Payment own = aCheque("c2", std::nullopt, 700);
    // Without an owner the row's title falls back on the counter-party's name.
    own.ownerName = "";
    // The account gets the same bill by value, which is why c1 is stored twice.
    rig.put(reminders::ledger("l1", std::nullopt, {own}, {held}));
}

}  // namespace

class ChequeListScreenTest : public QObject {
    Q_OBJECT
private slots:
    void eachChequeIsListedOnceSearchedAndSorted() {
        LedgerListRig rig;
        ChequeListScreen& page = openList(rig);
        QVERIFY(page.showsEmptyHolder());
        addHolders(rig);
        QTRY_COMPARE(ids(page), (QStringList{"c1", "c2"}));

        page.setSortLabel(cheque::sort_labels::kChequeDate);
        QCOMPARE(ids(page), (QStringList{"c1", "c2"}));  // undated last
        page.setSortLabel(cheque::sort_labels::kAlphabet);
        // Sorting goes by the owner itself, not by the title shown: c2's empty owner comes before
        // "Hasan".
        QCOMPARE(ids(page), (QStringList{"c2", "c1"}));
        QCOMPARE(page.model()->index(0).data(widgets::TitleRole).toString(), QStringLiteral("صاحب چک: مینا رضایی"));
        QCOMPARE(page.model()->index(0).data(widgets::TrailingValueRole).toString(), QStringLiteral("تاریخ چک:نامشخص"));

        // The search ignores case.
        page.setSearch(QStringLiteral("hasan"));
        QCOMPARE(ids(page), QStringList{"c1"});
        page.setSearch(QStringLiteral("رضایی"));
        QVERIFY(page.showsEmptyHolder());  // the last name is not searched
    }

    void theDialogsTickIsStoredInEveryHolder() {
        LedgerListRig rig;
        addHolders(rig);
        ChequeListScreen& page = openList(rig);
        cheque::ChequeInfoPanel* dialog = page.tapRow(0);
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("اطلاعات چک"));
        auto* rows = dialog->findChild<widgets::LabelValueRows*>();
        QCOMPARE(rows->valueOf(QStringLiteral("صاحب چک")), QStringLiteral("Hasan"));
        QVERIFY(!dialog->doneButton()->value());

        // One click has to reach both the bill box and the copy of the bill within l1. The
        // account's own cheque c2 must stay as it was, which the check on its first payment
        // covers.
        dialog->doneButton()->click();
        QVERIFY(dialog->doneButton()->value());
        QVERIFY(*rig.store.billBox.get("b1")->payments->at(0).isDone);
        const auto kept = rig.store.ledgerBox.get("l1");
        QVERIFY(*kept->bills->at(0).payments->at(0).isDone);
        QVERIFY(!kept->payments->at(0).isDone.value_or(false));
        QTRY_COMPARE(ids(page), (QStringList{"c1", "c2"}));  // still listed once
    }

    void editOpensTheBillOrTheBookAccountAsStored() {
        LedgerListRig rig;
        addHolders(rig);
        ChequeListScreen& page = openList(rig);
        page.tapRow(0)->editButton()->click();
        QTRY_VERIFY(rig.billEditor.has_value());
        QCOMPARE(rig.billEditor->oldBill->billId, std::optional<std::string>("b1"));
        QVERIFY(!rig.ledgerEditor);
        // The dialog has to be gone before the editor's route is popped, and the list must be the
        // current route again before the next row is tapped.
        QTRY_VERIFY(!rig.topCard());

        rig.store.navigator().pop();
        QTRY_COMPARE(rig.store.currentRoute(), cheque::kChequeListRoute.name());
        // Row 1 is c2, a payment of the account itself, so this time the account's editor opens.
        page.tapRow(1)->editButton()->click();
        QTRY_VERIFY(rig.ledgerEditor.has_value());
        QCOMPARE(rig.ledgerEditor->oldLedger->ledgerId, std::optional<std::string>("l1"));
    }

    void aHolderGoneMeanwhileIsReportedAndNothingOpens() {
        LedgerListRig rig;
        addHolders(rig);
        ChequeListScreen& page = openList(rig);
        cheque::ChequeInfoPanel* dialog = page.tapRow(1);
        // The account is removed while the dialog is already open, so the dialog still refers to a
        // record the box no longer has.
        rig.store.ledgerBox.remove("l1");
        dialog->editButton()->click();
        QVERIFY(!rig.ledgerEditor);
        QCOMPARE(rig.store.currentRoute(), cheque::kChequeListRoute.name());
    }
};

// The class uses Q_OBJECT in a .cpp file, so the moc output is included below; without it the
// class has no meta-object code to link.
TARVO_QTEST(ChequeListScreenTest)
#include "cheque_list_screen_test.moc"
