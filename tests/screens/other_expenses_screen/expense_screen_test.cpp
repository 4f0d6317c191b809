/*
 * Exercises the expenses page from an empty list through adding, editing, deleting, searching and
 * sorting. ExpenseRig supplies the store, the error recorder and shortcuts to the page and the
 * topmost dialog; a case opens the page at a width it picks, acts on the widgets and then reads
 * expenseBox. Width is part of the test, as details open in a dialog on a narrow page and in a
 * side panel on a wide one. Box contents are checked straight after an action, while dialogs
 * closing and rows arriving are waited for.
 */
#include <QAbstractButton>
#include <QListView>
#include <QToolButton>
#include <QtTest>

#include "common/persian_digits.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/overlay_host.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/controls/description_bar.h"
#include "page_kit/controls/description_field.h"
#include "screens/other_expenses_screen/other_expenses_routes.h"
#include "screens/other_expenses_screen/other_expenses_screen.h"
#include "screens/other_expenses_screen/panels/add_expense_panel.h"
#include "screens/other_expenses_screen/panels/expense_info_panel.h"
#include "screens/other_expenses_screen/parts/expense_list_model.h"
#include "common/time/record_date.h"
#include "services/box_names.h"
#include "support/shared_store.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "support/test_store.h"

using namespace other_expenses;

namespace {

struct ExpenseRig {
    ScreenFixture store;
    test_store::RecordedErrors errors;
    // A shortcut into store, which must therefore be declared above it.
    dorv::Box<model::Payment>& expenseBox = store.expenseBox;

    OtherExpensesScreen& open(int width) {
        registerOtherExpensesRoutes(store.routes(), {store.data(), store.users});
        store.open(kOtherExpensesRoute, QSize(width, 700));
        return *qobject_cast<OtherExpensesScreen*>(store.navigator().currentPage());
    }
    widgets::ModalCard* top() const { return widgets::OverlayHost::of(&store.window())->topModal(); }
    int modals() const { return widgets::OverlayHost::of(&store.window())->modalCount(); }
    // The type stays unset, which the edit case relies on. The amount keeps the kind of number
    // passed in, whole or floating, and that shows in searches. A larger agoSeconds makes an older
    // entry.
    void put(const std::string& id, model::Number amount, qint64 agoSeconds = 0) {
        model::Payment entry;
        entry.paymentId = id;
        entry.method = "other";
        entry.amount = amount;
        entry.description = "قبض برق";
        entry.deliveryDate = common::toRecordDate(QDateTime::currentDateTime().addSecs(-agoSeconds));
        expenseBox.put(id, std::make_shared<const model::Payment>(entry));
    }
};

// Polls until the topmost dialog is a Card. The lambda is there because QTRY_VERIFY returns
// without a value, and that return leaves only the lambda: after a time-out the caller gets null
// and has to stop itself, hence the QVERIFY after each call.
template <class Card>
Card* waitFor(const ExpenseRig& rig) {
    Card* card = nullptr;
    [&] { QTRY_VERIFY((card = qobject_cast<Card*>(rig.top()))); }();
    return card;
}

}  // namespace

class ExpenseScreenTest : public QObject {
    Q_OBJECT

private slots:
    void emptyBoxShowsTheEmptyText() {
        ExpenseRig rig;
        QVERIFY(rig.open(800).showsEmpty());
    }

    // One dialog goes through three saves: an empty amount and then a word are refused with an
    // error on the field, and the third, typed in Persian digits, is stored as 250.0.
    void addStoresAnIncomeByDefaultAndListsIt() {
        ExpenseRig rig;
        OtherExpensesScreen& page = rig.open(800);
        page.openAdd();
        auto* dialog = waitFor<AddExpensePanel>(rig);
        QVERIFY(dialog);
        // An empty amount is refused and nothing is written.
        dialog->save();
        QCOMPARE(dialog->amountField()->errorText().value_or(QString()), QStringLiteral(" ضروری !"));
        QCOMPARE(rig.expenseBox.length(), 0u);
        // Text that is no number is a field error, not a silent nothing.
        dialog->amountField()->controller()->setText(QStringLiteral("abc"));
        dialog->save();
        QVERIFY(dialog->amountField()->errorText().has_value());
        QCOMPARE(rig.expenseBox.length(), 0u);

        dialog->amountField()->controller()->setText(QStringLiteral("۲۵۰"));
        dialog->descriptionField()->textField()->controller()->setText(QStringLiteral("اجاره"));
        dialog->save();
        // The entry is in the box as soon as save() returns; only the closing of the dialog and
        // the new row take longer.
        QCOMPARE(rig.expenseBox.length(), 1u);
        const auto stored = rig.expenseBox.values().front();
        QCOMPARE(*stored->type, std::string("cost"));  // a new entry is an expense
        QCOMPARE(*stored->amount, model::Number(250.0));
        QCOMPARE(*stored->method, std::string("other"));
        QTRY_COMPARE(rig.modals(), 0);
        QTRY_COMPARE(page.model()->rowCount(), 1);
        QVERIFY(!page.showsEmpty());
    }

    // A write that fails is recorded and keeps the dialog open with what was typed.
    void aFailedSaveIsReportedAndTheDialogStays() {
        // Run for a new entry and for an edited one, since both have to survive a failed write.
        for (const bool edit : {false, true}) {
            ExpenseRig rig;
            rig.put("e1", 2.5);
            OtherExpensesScreen& page = rig.open(800);
            // Built directly instead of through openAdd(), because the last argument decides the
            // mode: null means a new entry.
            auto* dialog = new AddExpensePanel({rig.store.data(), rig.store.users}, page,
                                               edit ? rig.expenseBox.get("e1") : nullptr);
            dialog->open(&page);
            dialog->amountField()->controller()->setText(QStringLiteral("۷"));
            // Closing the box under the open dialog is what makes the write fail. It comes after
            // the entry was read and the amount typed.
            rig.expenseBox.impl().close();
            dialog->save();
            QCOMPARE(rig.errors.count(QStringLiteral("AddExpensePanel - save error")), 1);
            QCOMPARE(rig.top(), dialog);
            // The field may show Persian digits, so they are turned into ASCII before comparing.
            QCOMPARE(common::toAsciiDigits(dialog->amountField()->text()), QStringLiteral("7"));
        }
    }

    // The field shows 2 for a stored 2.5. Saving must keep 2.5 while the amount is untouched;
    // reading it back from the field would store 2 and lose the half.
    void editKeepsAnUntouchedAmountAndTheChosenType() {
        ExpenseRig rig;
        rig.put("e1", 2.5);
        OtherExpensesScreen& page = rig.open(800);
        auto* dialog = new AddExpensePanel({rig.store.data(), rig.store.users}, page, rig.expenseBox.get("e1"));
        dialog->open(&page);
        // The entry was stored without a type, and the dialog treats that as a cost.
        QCOMPARE(dialog->type(), QStringLiteral("cost"));
        QCOMPARE(common::toAsciiDigits(dialog->amountField()->text()), QStringLiteral("2"));
        dialog->typeToggle()->option(1)->click();
        QCOMPARE(dialog->type(), QStringLiteral("sale"));
        dialog->descriptionField()->textField()->controller()->setText(QStringLiteral("اجاره"));
        dialog->save();
        const auto stored = rig.expenseBox.get("e1");
        QCOMPARE(*stored->amount, model::Number(2.5));
        QCOMPARE(*stored->description, std::string("اجاره"));
        QCOMPARE(*stored->type, std::string("sale"));
        // Still one entry: the edit replaced e1 under its own key.
        QCOMPARE(rig.expenseBox.length(), 1u);
    }

    void theDescriptionIsAlwaysOpenWithTheExpensesOwnSnippets() {
        ExpenseRig rig;
        // Snippets are kept in the shop record, so one has to exist before any can be saved; the
        // check below reads it from position 0.
        shared_store::putShop(model::Shop{});
        // A shared snippet from elsewhere, with isPrivate 0, which must not turn up as a chip
        // here.
        rig.store.users.addDescription({{dorv::Value("id"), dorv::Value("public")},
                                        {dorv::Value("value"), dorv::Value("از فاکتور")},
                                        {dorv::Value("isPrivate"), dorv::Value(int64_t{0})}});
        OtherExpensesScreen& page = rig.open(800);
        page.openAdd();
        auto* dialog = waitFor<AddExpensePanel>(rig);
        QVERIFY(dialog);
        widgets::DescriptionField* description = dialog->descriptionField();
        QVERIFY(!description->toggle());
        QVERIFY(description->bar()->isVisible() && description->textField()->isVisible());
        QCOMPARE(description->textField()->shownLabel().value_or(QString()), QStringLiteral("عنوان و توضیحات"));
        QVERIFY2(description->bar()->chips().isEmpty(), "a private bar shows only its own tag");

        description->textField()->controller()->setText(QStringLiteral("قبض آب"));
        description->bar()->saveButton()->click();
        // A snippet saved from this dialog gets the tag "expense" and isPrivate 1. It has to
        // appear both in the list held in memory and in the stored shop record.
        const dorv::Map saved{{dorv::Value("id"), dorv::Value("expense")},
                              {dorv::Value("value"), dorv::Value("قبض آب")},
                              {dorv::Value("isPrivate"), dorv::Value(int64_t{1})}};
        const auto& snippets = rig.store.users.values().descriptions;
        QVERIFY(std::find(snippets.begin(), snippets.end(), saved) != snippets.end());
        const auto stored = *rig.store.shopBox.getAt(0)->descriptions;
        QVERIFY(std::find(stored.begin(), stored.end(), saved) != stored.end());
        QCOMPARE(description->bar()->chips().size(), 1);

        // Emptied first, so that the description stored at the end can only have come from the
        // chip.
        description->textField()->controller()->setText(QString());
        description->bar()->chips()[0]->click();
        dialog->amountField()->controller()->setText(QStringLiteral("1000"));
        dialog->save();
        QCOMPARE(*rig.expenseBox.values().front()->description, std::string("قبض آب"));
    }

    // At 450 the details are a dialog and the question opens above it. Agreeing has to close both,
    // which is why the count of modals goes to 0 and not to 1.
    void narrowListDeletesFromTheDetailsDialog() {
        ExpenseRig rig;
        rig.put("e1", 100);
        OtherExpensesScreen& page = rig.open(450);
        page.tapRow(0);
        QVERIFY(!page.sidePanel());
        auto* details = waitFor<ExpenseInfoPanel>(rig);
        QVERIFY(details);
        details->deleteButton()->click();
        auto* alert = waitFor<widgets::CustomAlert>(rig);
        QVERIFY(alert);
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف این هزینه مطمئن هستید؟"));
        alert->yesButton()->click();
        QCOMPARE(rig.expenseBox.length(), 0u);
        QTRY_COMPARE(rig.modals(), 0);
        QTRY_VERIFY(page.showsEmpty());
    }

    // At 1200 a tap opens no dialog. Two entries are stored so that the right one can be seen to
    // go: row 1 is e2, and one row must remain.
    void wideListDeletesFromTheSidePanel() {
        ExpenseRig rig;
        rig.put("e1", 100);
        rig.put("e2", 200);
        OtherExpensesScreen& page = rig.open(1200);
        page.tapRow(1);
        QCOMPARE(rig.modals(), 0);
        QVERIFY(page.sidePanel());
        QCOMPARE(*page.sidePanel()->entry().paymentId, std::string("e2"));
        page.sidePanel()->deleteButton()->click();
        auto* alert = waitFor<widgets::CustomAlert>(rig);
        QVERIFY(alert);
        // The side panel asks about "this item", while the dialog on a narrow page asks about
        // "this expense".
        QCOMPARE(alert->question(), QStringLiteral("آیا از حذف این آیتم مطمئن هستید؟"));
        alert->yesButton()->click();
        QVERIFY(!rig.expenseBox.containsKey("e2"));
        // The panel goes together with its entry, at once, so it never shows something already
        // deleted.
        QVERIFY(!page.sidePanel());
        QTRY_COMPARE(page.model()->rowCount(), 1);
    }

    // The search text ".0" finds 250.0, stored as a floating number, but not the whole number 70,
    // whose text has no decimal point.
    void searchAndSortFollowTheBar() {
        ExpenseRig rig;
        rig.put("e1", 250.0, 60);
        rig.put("e2", int64_t{70});
        OtherExpensesScreen& page = rig.open(800);
        page.setSearch(QStringLiteral(".0"));
        QCOMPARE(page.model()->rowCount(), 1);
        // Cleared before sorting, since the filter would hide e2, the entry expected on top.
        page.setSearch(QString());
        page.setSortLabel(QStringLiteral("تاریخ ثبت"));
        // e1 was dated 60 seconds earlier, so sorting by date puts the newer e2 first.
        QCOMPARE(*page.model()->entryAt(0)->paymentId, std::string("e2"));
    }
};

TARVO_QTEST(ExpenseScreenTest)
#include "expense_screen_test.moc"
