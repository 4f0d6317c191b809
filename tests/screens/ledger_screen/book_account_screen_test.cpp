/*
 * Exercises the list of accounts: which rows it shows, how it colours them, and how tapping,
 * viewing, adding and deleting work on wide and narrow windows. Most tests fill the box with
 * addFour(), open the page through its route with openList(), and read the rows back through the
 * model's roles or shownIds(). Changes in the box and closing cards reach the page through the
 * event loop, so many checks use the QTRY macros. The filter is shared by the rig and the page,
 * which lets a test set it directly instead of working a dialog.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QtTest>
#include <map>

#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "page_kit/inputs/custom_search_bar.h"
#include "page_kit/inputs/text_controller.h"
#include "ledger_fixtures.h"
#include "ledger_list_rig.h"
#include "screens/ledger_screen/book_account_screen.h"
#include "screens/ledger_screen/panels/filter_screen.h"
#include "screens/ledger_screen/panels/ledger_info_panel.h"
#include "screens/ledger_screen/parts/ledger_list_model.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using ledger::BookAccountScreen;
using namespace ledger_fixtures;

namespace {

// Runs the events once so that the page exists before it is looked up. The returned reference is
// good only until the page is popped from the navigator.
BookAccountScreen& openList(LedgerListRig& rig) {
    rig.store.navigator().push(ledger::kBookAccountListRoute);
    QApplication::processEvents();
    return *rig.page<BookAccountScreen>();
}

// An account owing `quantity` × 1000.
model::Ledger owing(const std::string& id, const std::string& name, double quantity,
                    std::optional<std::string> type = std::nullopt) {
    // The last name is the same for every account made here, which lets one search match them all.
    // The type stays unset unless given.
    return account(std::move(type), {line("A", quantity)}, id, person("c-" + id, name, "Karimi"));
}

// Covers a settled account (l1, 0), two owing customers (l2 with 2000, l4 with 3000) and one
// supplier (l3). l1 and l4 have no type, and the tests expect them among the customers.
void addFour(LedgerListRig& rig) {
    rig.put(owing("l1", "Ali", 0));
    rig.put(owing("l2", "Reza", 2, "customer"));
    rig.put(owing("l3", "Sara", 1, "supplier"));
    rig.put(owing("l4", "Mina", 3));
}

// Skips the rows the view hides, since the filter leaves them in the model. The ids are sorted, so
// comparisons do not depend on the list's sort order.
QStringList shownIds(const BookAccountScreen& page) {
    QStringList out;
    for (int i = 0; i < page.model()->rowCount(); ++i)
        if (!page.listView()->isRowHidden(i)) out << page.model()->index(i).data(ledger::LedgerIdRole).toString();
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

class BookAccountScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theTypeToggleAndTheSearchChooseTheAccounts() {
        LedgerListRig rig;
        BookAccountScreen& page = openList(rig);
        QVERIFY(page.showsEmptyHolder());
        addFour(rig);
        // The accounts were put after the page was opened, so the page has to notice the change by
        // itself; hence the retry.
        QTRY_COMPARE(shownIds(page), (QStringList{"l1", "l2", "l4"}));
        QVERIFY(page.appBar()->title().startsWith(QStringLiteral("دفتر حساب‌های ")));
        const QString customerTitle = page.appBar()->title();

        page.typeToggle()->option(1)->click();
        QCOMPARE(page.type(), ledger::kSupplierType);
        QCOMPARE(shownIds(page), QStringList{"l3"});
        QVERIFY(page.appBar()->title() != customerTitle);

        page.typeToggle()->option(0)->click();
        // Matches across the space between first and last name and ignores case: "REZA KAR" finds
        // Reza Karimi.
        page.setSearch(QStringLiteral("REZA KAR"));
        QCOMPARE(shownIds(page), QStringList{"l2"});
        page.setSearch(QStringLiteral("karimi"));
        QCOMPARE(shownIds(page), (QStringList{"l1", "l2", "l4"}));  // "the last name is searched"
        page.setSearch(QStringLiteral("zzz"));
        // A search without a match brings up the placeholder, unlike a filter that hides
        // everything, which is tested further down.
        QVERIFY(page.showsEmptyHolder());

        page.setSearch({});
        page.setSortLabel(ledger::sort_labels::kAlphabet);
        // The first row after sorting is numbered one, in Persian digits.
        QCOMPARE(page.model()->index(0).data(ledger::NumberRole).toString(), QStringLiteral("۱"));
    }

    void theBandColourFollowsTheSignOfThePayable() {
        LedgerListRig rig;
        addFour(rig);
        model::Ledger credit = owing("l5", "Nima", 1);
        model::Payment paid;
        // 1000 owed less 5000 paid gives -4000, the one account here with a negative payable.
        paid.amount = 5000, paid.method = "cash", paid.paymentId = "p1", paid.deliveryDate = model::now();
        credit.payments = std::vector<model::Payment>{paid};
        rig.put(credit);
        BookAccountScreen& page = openList(rig);
        const QColor teal(0x00, 0x96, 0x88), indigo(0x53, 0x6D, 0xFE), red(0xFF, 0x52, 0x52);
        // Teal for zero, red for a positive payable, indigo for a negative one. l3 is left out
        // because the list opens on customers, and at() throws for an id that is not expected.
        const std::map<QString, QColor> expected{{"l1", teal}, {"l2", red}, {"l4", red}, {"l5", indigo}};
        QTRY_COMPARE(page.model()->rowCount(), int(expected.size()));
        for (int i = 0; i < page.model()->rowCount(); ++i) {
            const QModelIndex index = page.model()->index(i);
            const QString id = index.data(ledger::LedgerIdRole).toString();
            QCOMPARE(index.data(ledger::BandColourRole).value<QColor>(), expected.at(id));
        }
    }

    void theFilterHidesRowsInPlaceAndTheAddButtonClearsIt() {
        LedgerListRig rig;
        addFour(rig);
        BookAccountScreen& page = openList(rig);
        // A search is left in place on purpose, to show that pressing the filter button empties
        // it.
        page.setSearch(QStringLiteral("ali"));
        rig.filter.buttonLogic = app::ButtonLogic::setVal(true, false, false, false);  // settled only
        // The filter was set beforehand, so the click stands for a whole visit to the filter: the
        // rig counts the opening and the page redraws with the values already there.
        page.filterButton()->click();
        QCOMPARE(rig.filterOpened, 1);
        QCOMPARE(page.searchBar()->params().controller->text(), QString());  // "the search is emptied first"
        QCOMPARE(shownIds(page), QStringList{"l1"});
        QCOMPARE(page.model()->rowCount(), 3);  // "hidden rows keep their places"
        QVERIFY(!page.showsEmptyHolder());

        rig.filter.buttonLogic = app::ButtonLogic::setVal(false, false, true, false);  // creditors: none
        page.filterButton()->click();
        QVERIFY(shownIds(page).isEmpty());
        QVERIFY(!page.showsEmptyHolder());  // "a list filtered empty shows no placeholder"

        // Adding clears the filter and opens the editor without an old account, on the type the
        // list is showing.
        page.addButton()->click();
        QCOMPARE(rig.filter.buttonLogic, app::FilterProvider::kAnyPayable);
        QTRY_VERIFY(rig.ledgerEditor.has_value());
        QVERIFY(!rig.ledgerEditor->oldLedger);
        QCOMPARE(rig.ledgerEditor->type, std::optional<QString>(ledger::kCustomerType));

        // Sets the filter again, since adding has just cleared it. Otherwise the last check would
        // pass even if closing the list did nothing.
        rig.filter.buttonLogic = app::ButtonLogic::setVal(true, false, false, false);
        rig.store.navigator().pop();  // the stand-in editor
        // The list is destroyed from here on, so page must not be used any more.
        rig.store.navigator().pop();  // the list ends
        QTRY_COMPARE(rig.filter.buttonLogic, app::FilterProvider::kAnyPayable);  // "a filter lasts while the list is open"
    }

    void theFilterButtonOpensTheFilterDialogAndItsApplyRedrawsTheList() {
        LedgerListRig rig;
        addFour(rig);
        // Built by hand with just users, data and filter, so the button opens the real
        // FilterScreen. The page is on the stack with the rig's window as parent; being declared
        // after the rig, it is destroyed first and leaves the window's children before the window
        // goes.
        BookAccountScreen page({.users = rig.store.users, .data = rig.store.data(), .filter = rig.filter});
        page.setParent(&rig.store.window());
        page.filterButton()->click();
        auto* dialog = qobject_cast<ledger::FilterScreen*>(rig.topCard());
        QVERIFY(dialog);
        rig.filter.buttonLogic = app::ButtonLogic::setVal(true, false, false, false);
        dialog->dismiss();  // closed without applying: the list redraws with what the filter holds
        QTRY_COMPARE(shownIds(page), QStringList{"l1"});
    }

    // On a wide window a tap selects the account for the side panel and leaves its tile folded.
    // Once the account is deleted, both the panel and the selection must go.
    void aWideTapSelectsAndTheSidePanelDeletesAfterTheQuestion() {
        LedgerListRig rig;
        addFour(rig);
        BookAccountScreen& page = openList(rig);
        page.tapLedger("l2");
        QVERIFY(page.sidePanel());
        QCOMPARE(page.sidePanel()->ledger().ledgerId, std::optional<std::string>("l2"));
        QVERIFY(!page.model()->index(page.model()->rowOf("l2")).data(ledger::ExpandedRole).toBool());

        page.sidePanel()->deleteButton()->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف این دفتر حساب مطمئن هستید؟"));
        alert->yesButton()->click();
        QTRY_VERIFY(!rig.topCard());
        QVERIFY(!rig.store.ledgerBox.get("l2"));
        QTRY_VERIFY(!page.sidePanel());
        QVERIFY(page.selectedId().empty());
    }

    void aFailedDeleteIsRecordedAndTheAccountStaysSelected() {
        LedgerListRig rig;
        // Has to exist before the delete is tried, so that the error is caught and can be counted.
        test_store::RecordedErrors errors;
        addFour(rig);
        BookAccountScreen& page = openList(rig);
        page.tapLedger("l2");
        page.sidePanel()->deleteButton()->click();
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        // Closed only after the question is open, so everything up to the answer works as usual
        // and just the delete itself fails.
        rig.store.ledgerBox.impl().close();
        alert->yesButton()->click();
        QCOMPARE(errors.count(QStringLiteral("BookAccountScreen - delete error")), 1);
        QTRY_VERIFY(!rig.topCard());
        QCOMPARE(page.selectedId(), std::string("l2"));
        QVERIFY(page.sidePanel());
    }

    void aNarrowTapExpandsAndTheTileDeletesOnlyWithTheRight() {
        LedgerListRig rig({450, 800});
        addFour(rig);
        // Signs in a user without the right to delete. The button is still there; pressing it
        // shows the denial and leaves the account in the box.
        rig.store.signInDenied({"deleteLedger"});
        BookAccountScreen& page = openList(rig);
        page.tapLedger("l4");
        QVERIFY(!page.sidePanel());
        const int row = page.model()->rowOf("l4");
        QVERIFY(page.model()->index(row).data(ledger::ExpandedRole).toBool());
        // The expanded row carries its action buttons as an index widget.
        QWidget* actions = page.listView()->indexWidget(page.model()->index(row));
        QVERIFY(actions);

        const QList<QAbstractButton*> buttons = actions->findChildren<QAbstractButton*>();
        QCOMPARE(buttons.size(), 2);
        // Relies on the order of the buttons: the second deletes, the first opens the account. The
        // accessible name confirms it before the click.
        QAbstractButton* remove = buttons[1];
        QCOMPARE(remove->accessibleName(), QStringLiteral("حذف"));
        remove->click();
        QTRY_VERIFY(rig.store.window().findChild<QLabel*>("accessDeniedTitle"));
        QVERIFY(rig.store.ledgerBox.get("l4"));

        // Nothing is denied now, so the same account can be deleted. The question asked from the
        // list names the person, while the side panel's speaks of "this account".
        rig.store.signInDenied({});
        page.askDelete("l4");
        auto* alert = qobject_cast<widgets::CustomAlert*>(rig.topCard());
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف حساب Mina Karimi مطمئن هستید؟"));
        alert->yesButton()->click();
        QTRY_VERIFY(!rig.store.ledgerBox.get("l4"));
        QVERIFY(rig.store.ledgerBox.get("l1"));
    }

    void viewOpensTheEditorOnTheAccountAsStoredNow() {
        LedgerListRig rig({450, 800});
        addFour(rig);
        BookAccountScreen& page = openList(rig);
        page.toggleExpanded("l1");
        model::Ledger edited = owing("l1", "Ali", 7);
        // Replaces the stored account after its tile was expanded, so an editor opened on the
        // older copy would show 0 instead of 7 × 1000.
        rig.put(edited);
        QWidget* actions = nullptr;
        // The row and its widget are looked up on every retry, because the list may rebuild them
        // after the change in the box.
        QTRY_VERIFY(actions = page.listView()->indexWidget(page.model()->index(page.model()->rowOf("l1"))));
        actions->findChildren<QAbstractButton*>().at(0)->click();
        QTRY_VERIFY(rig.ledgerEditor.has_value());
        QCOMPARE(rig.ledgerEditor->oldLedger->payable().toDouble(), 7000.0);
    }

    void theDialogDeletesAndClosesWithFalse() {
        LedgerListRig rig;
        addFour(rig);
        BookAccountScreen& page = openList(rig);
        auto* dialog = new ledger::LedgerInfoPanel({rig.store.data(), rig.store.users}, page,
                                                   rig.store.ledgerBox.get("l3"));
        std::optional<bool> result;
        dialog->open(&page, [&result](const widgets::DialogResult& r) {
            // An empty result means the dialog closed without a value; the optional keeps that
            // apart from an explicit false.
            if (r.has_value()) result = std::any_cast<bool>(r);
        });
        QCOMPARE(dialog->title(), QStringLiteral("مشخصات مشتری"));
        dialog->deleteButton()->click();
        qobject_cast<widgets::CustomAlert*>(rig.topCard())->yesButton()->click();
        // Waits for both cards to go: the question closes on the answer and the dialog closes
        // itself after the delete.
        QTRY_VERIFY(!rig.topCard());
        QCOMPARE(result, std::optional<bool>(false));
        QVERIFY(!rig.store.ledgerBox.get("l3"));
    }
};

TARVO_QTEST(BookAccountScreenTest)
#include "book_account_screen_test.moc"
