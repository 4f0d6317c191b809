/*
 * Runs the bill editor as a page pushed on a navigator, with a new fixture for each test, and
 * checks what it shows, what it stores and what it hands back. open() pushes the editor and keeps
 * whatever it returns in result_, while stored() and stock() write and read the fixture's boxes
 * directly. Questions and dialogs are looked up as the top modal card of the window, so a test has
 * to press the button that raises one before it asks for it. Many tests change state().lines()
 * directly to stand for typing, then save, leave or print through the editor.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "bill_fixtures.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "screens/bill_screen/add_bill.h"
#include "app/l10n/app_localizations.h"
#include "app/paths/address.h"
#include "page_kit/inputs/custom_text_field.h"
#include "common/widgets/date/date_row.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "screens/bill_screen/panels/print_panel.h"
#include "screens/bill_screen/parts/add_bill_sidebar.h"
#include "screens/bill_screen/parts/bill_totals.h"
#include "screens/bill_screen/parts/bill_type_toggle.h"
#include "screens/bill_screen/parts/payments_part.h"
#include "screens/bill_screen/shared/parts/folding_list_box.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/ware_screen/services/prepared_ware_source.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "screens/bill_screen/shared/parts/shopping_list.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/title_button.h"
#include "common/widgets/controls/title_text.h"
#include "screens/customer_screen/widgets/customer_info_holder.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using bill::AddBill;
using model::Number;
using Result = std::optional<std::shared_ptr<const model::Bill>>;

namespace {

constexpr app::Route<> kHome{"/home"};

// Takes the customer of the shared bill fixture, so a bill opened with it has the same
// counter-party as the bills of billOf().
std::shared_ptr<const model::User> aCustomer() {
    return std::make_shared<const model::User>(*bill_fixtures::billOf("sale", {}).customer);
}

// The id is made from the amount, for example "pay-2.900000" for 2.9, so two payments of the same
// amount would share one id.
model::Payment cash(double amount) {
    model::Payment p;
    p.method = "cash", p.amount = amount, p.paymentId = "pay-" + std::to_string(amount);
    p.deliveryDate = model::now();
    return p;
}

}  // namespace

// Qt Test runs the private slots as tests, calling init() and cleanup() around each one and around
// each row of a _data function. The helpers above them are plain private methods, so they are not
// run as tests.
class AddBillTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    // The same object goes into BillSetup in init(), which lets a test read how many preparations
    // the editors caused.
    std::shared_ptr<ware::PreparedWareSource> wares_;  // the routes' own
    // Three levels have to be told apart. No outer value means the editor has not answered yet; an
    // empty Result means it was left without saving; a Result holding nullptr means it was saved
    // with no book account waiting; a Result with a bill is the saved bill handed back.
    std::optional<Result> result_;  // none while the editor is open

    // The window is resized before the push, so the editor is built at the width under test, and
    // result_ is cleared so that an earlier editor's answer cannot pass for this one's. A second
    // call pushes another editor on top without closing the first.
    AddBill* open(bill::BillEditorArgs args, int width = 1200) {
        fixture_->window().resize(width, 900);
        result_.reset();
        fixture_->navigator().push(bill::kAddBillRoute, std::move(args), [this](const Result& result) { result_ = result; });
        auto* editor = qobject_cast<AddBill*>(fixture_->navigator().currentPage());
        if (!QTest::qWaitFor([editor] { return editor && editor->isVisible(); }))
            QTest::qFail("the bill editor was never shown", __FILE__, __LINE__);
        return editor;
    }
    // Puts the bill in the box without going through save(), so the stock does not move: after
    // storing a sale of 3 pens there are still 10. The bill needs a billId, which becomes its key.
    std::shared_ptr<const model::Bill> stored(model::Bill bill) {
        auto record = std::make_shared<const model::Bill>(std::move(bill));
        fixture_->billBox.put(*record->billId, record);
        return record;
    }
    // Wares are keyed by name in these tests. The ware must be in the box and have a quantity, as
    // both are dereferenced unchecked.
    Number stock(const std::string& name) { return *fixture_->wareBox.get(name)->quantity; }
    widgets::ModalCard* topCard() { return widgets::OverlayHost::of(&fixture_->window())->topModal(); }
    // Null when the top card is not an alert or when there is no card.
    widgets::CustomAlert* alert() { return qobject_cast<widgets::CustomAlert*>(topCard()); }
    // An empty string means no bar is showing, so comparing with a message also proves that a bar
    // is there.
    QString snack(QWidget* page) {
        widgets::SnackBar* bar = widgets::OverlayHost::of(page)->snackBars().current();
        return bar ? bar->text() : QString();
    }
    // "پرداخت جدید" with the amount typed (none: the payable it offers).
    void pay(AddBill* editor, const QString& amount = {}) {
        press(editor->addPaymentButton());
        auto* dialog = qobject_cast<bill::PaymentToBill*>(topCard());
        QVERIFY(dialog);
        if (!amount.isEmpty()) {
            // Typed as a user types: a text set from outside never reaches the form.
            QLineEdit* line = dialog->amountField()->lineEditor();
            // Selects the amount the dialog offers, so the first typed character replaces it
            // instead of being added to it.
            line->selectAll();
            // Persian digits are sent as text with an unknown key, since the line edit inserts the
            // text of the event and not its key code.
            for (const QChar c : amount) QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // The dialog may be deleted once it closes. The QPointer turns null then, so the wait
        // below ends whether the card is gone or just no longer on top.
        QPointer<QWidget> shown(dialog);
        dialog->addButton()->click();
        QTRY_VERIFY(shown.isNull() || topCard() != shown);
    }
    // QVERIFY returns only from this helper, so a null button marks the test failed without being
    // clicked. The short wait runs the event loop, so work the click queued can happen before the
    // next check.
    static void press(QAbstractButton* button) {
        QVERIFY(button);
        button->click();
        QTest::qWait(30);
    }

private slots:
    // Every test starts from 10 pens, the base of all the stock figures below. The routes are
    // registered before the home page opens, and home stays under the editor so that there is a
    // page to go back to.
    void init() {
        fixture_ = std::make_unique<ScreenFixture>();
        fixture_->wareBox.put("pen", bill_fixtures::ware("pen", {}, 10));
        fixture_->routes().add(kHome, [] { return std::make_unique<app::Page>(kHome.name()); });
        wares_ = std::make_shared<ware::PreparedWareSource>(fixture_->data());
        bill::registerBillRoutes(fixture_->routes(),
                                 bill::BillSetup{.data = fixture_->data(), .users = fixture_->users, .wares = wares_});
        fixture_->open(kHome, {1200, 900});
    }
    // The ware source was built from the fixture's data, so the test lets go of it before the
    // fixture is destroyed.
    void cleanup() {
        wares_.reset();
        fixture_.reset();
    }

    // Wide windows: the side bar with the bill date and the inline picker's
    // place; narrow ones: the delivery date and, for an opened bill, when it
    // was made and changed.
    void theLayoutFollowsTheWindow() {
        auto opened = stored(bill_fixtures::billOf("sale", {bill_fixtures::line("pen", 1)}));
        AddBill* wide = open({.oldBill = opened});
        QVERIFY(wide->isWide());
        QVERIFY(wide->findChild<bill::AddBillSidebar*>());
        QVERIFY(wide->inlinePicker() && wide->billDateRow());
        QVERIFY(!wide->deliveryDateRow() && !wide->registeredRow());

        // The same editor is resized in place, and the layout may change only after the event loop
        // has run, hence the polling. Once the side bar is gone, the rows can be checked directly.
        fixture_->window().resize(450, 900);
        QTRY_VERIFY(!wide->isWide());
        QTRY_VERIFY(!wide->findChild<bill::AddBillSidebar*>());
        QVERIFY(!wide->inlinePicker() && !wide->billDateRow());
        QVERIFY(wide->deliveryDateRow() && wide->registeredRow() && wide->modifiedRow());
        fixture_->navigator().pop();

        // A bill with no old record behind it has no registration time to show, and its due date
        // reads as unspecified.
        AddBill* fresh = open({}, 450);
        QVERIFY(!fresh->registeredRow());
        QCOMPARE(fresh->dueDateRow()->shownValue(), QString("نامشخص"));
    }

    // At every width the totals box lies whole within the window: the side
    // bar stands beside the boxes only where one still fits beside it.
    void theTotalsAreNeverCutOff_data() {
        QTest::addColumn<int>("width");
        // 600 and 700 lie on either side of the switch to the wide layout, where the side bar
        // starts to take room from the boxes.
        for (const int width : {450, 500, 600, 700, 1000, 1200}) QTest::addRow("%d", width) << width;
    }
    void theTotalsAreNeverCutOff() {
        QFETCH(int, width);
        AddBill* editor = open({}, width);
        QTRY_VERIFY(editor->totals() && editor->totals()->isVisible());
        QWidget& window = fixture_->window();
        // The box's corner is mapped into window coordinates first, because its own position is
        // relative to its parent.
        const QRect totals(editor->totals()->mapTo(&window, QPoint(0, 0)), editor->totals()->size());
        QVERIFY2(window.rect().contains(totals), qPrintable(QStringLiteral("%1 wide at %2").arg(totals.width()).arg(totals.x())));
        // 700 itself counts as wide, while 600 is still narrow.
        QCOMPARE(editor->isWide(), width >= 700);
    }

    // A new bill's lists take their share of the window while folded and the
    // whole height of their rows once opened, whatever room the boxes beside
    // them take.
    void theListsTakeTheirShareAndGrowWhenOpened() {
        std::vector<model::Purchase> lines;
        // Twelve separate lines of the same ware: lines of an opened bill stay as they were stored
        // and are not merged.
        for (int i = 0; i < 12; ++i) lines.push_back(bill_fixtures::line("pen", 1));
        auto opened = stored(bill_fixtures::billOf("sale", lines));
        AddBill* editor = open({.oldBill = opened});
        bill::FoldingListBox* linesBox = editor->lineList()->box();
        bill::FoldingListBox* paymentsBox = editor->paymentList()->box();
        // With the window 900 high, the folded lines take 30 percent of it, 270, and the payments
        // 20 percent, 180.
        QTRY_COMPARE(linesBox->body()->height(), 270);
        QCOMPARE(paymentsBox->body()->height(), 180);
        QTest::mouseClick(linesBox->header(), Qt::LeftButton);
        QTRY_COMPARE(linesBox->body()->height(), linesBox->bodyHeight());
        // Twelve rows of more than 50 each come to over 600, well above the folded 270, so the
        // list really grew to hold them all.
        QVERIFY(linesBox->bodyHeight() > 12 * 50);
    }

    // The inline picker works on the editor's own lines; the totals follow.
    void theInlinePickerAddsToTheBillsLines() {
        AddBill* editor = open({});
        model::Ware pen = *bill_fixtures::ware("pen", {}, 10);
        pen.sale = 500;
        // Adding the same ware twice raises the quantity of its one line: 2 at 500 make 1,000,
        // while the count beside the list stays at one because it counts lines, not units.
        editor->inlinePicker()->addOne(pen);
        editor->inlinePicker()->addOne(pen);
        QCOMPARE(editor->state().lines().size(), std::size_t(1));
        QCOMPARE(editor->state().lines()[0].quantity, Number(2));
        QCOMPARE(editor->totals()->shownNumbers().first(), QString("۱,۰۰۰"));
        QCOMPARE(editor->lineList()->box()->countText(), QString("۱"));
    }

    // The editors' inline pickers read the wares the routes prepared: they
    // are prepared once, not once per editor, and a ware put later joins them
    // alone instead of making them all anew.
    void theEditorsShareThePreparedWares() {
        AddBill* first = open({});
        QVERIFY(first->inlinePicker());
        QCOMPARE(wares_->preparations(), 1);
        // The first editor stays open below the second, so both choosers are alive when the new
        // ware arrives.
        AddBill* second = open({});
        QVERIFY(second != first && second->inlinePicker());
        QCOMPARE(second->inlinePicker()->chooser()->shownCount(), 1);
        QCOMPARE(wares_->preparations(), 1);

        // The ware is put while both editors are open. Only the first chooser is polled; by the
        // time it shows 2 wares the second must show them too, and the preparation count must
        // still be 1.
        fixture_->wareBox.put("ink", bill_fixtures::ware("ink", {}, 10));
        QTRY_COMPARE(first->inlinePicker()->chooser()->shownCount(), 2);
        QCOMPARE(second->inlinePicker()->chooser()->shownCount(), 2);
        QCOMPARE(wares_->preparations(), 1);
    }

    // "افزودن کالا" opens the ware picker for the bill's type; what it hands
    // back merges into the lines, the same ware into its line.
    void theWarePickerPageAddsLines() {
        AddBill* editor = open({.oldBill = stored(bill_fixtures::billOf("cost", {bill_fixtures::line("pen", 3)}))});
        press(editor->addWaresButton());
        QCOMPARE(fixture_->currentRoute(), bill::kAddPurchaseRoute.name());
        // The test closes the picker itself with the lines a user would have chosen. The 2 pens
        // join the 3 already on the bill, giving 5, and the ink becomes a second line.
        fixture_->navigator().pop(bill::PurchaseLines{bill_fixtures::line("pen", 2), bill_fixtures::line("ink", 1)});
        QCOMPARE(fixture_->navigator().currentPage(), editor);
        QTRY_COMPARE(editor->state().lines().size(), std::size_t(2));
        QCOMPARE(editor->state().lines()[0].quantity, Number(5));
        QCOMPARE(editor->lineList()->box()->countText(), QString("۲"));
    }

    // A missing number is turned into -1 when the bill is opened. Saving then stores that -1
    // rather than leaving the number empty again.
    void anOpenedBillWithoutANumberShowsAndKeepsMinusOne() {
        model::Bill old = bill_fixtures::billOf("sale", {});
        old.billNumber.reset();
        AddBill* editor = open({.oldBill = stored(old)});
        QCOMPARE(editor->numberRow()->valueButton()->text(), QString("-۱"));
        QVERIFY(editor->save());
        QCOMPARE(fixture_->billBox.get("b1")->billNumber, std::optional<int64_t>(-1));
        QCOMPARE(*result_, Result(nullptr));  // saved; no book account asked for it
    }

    void theTypeChangesOnlyAfterTheQuestion() {
        AddBill* editor = open({});
        QCOMPARE(editor->appBar()->title(), QString("فاکتور فروش"));
        // Option 0 is the purchase side of the toggle. Pressing it only raises the question, so
        // after a no the state still says "sale" and the same option can be pressed again.
        press(editor->typeToggle()->buttons()->option(0));
        QCOMPARE(alert()->question(), QString("تغییر فاکتور از فروش به خرید"));
        press(alert()->noButton());
        QCOMPARE(editor->state().type(), std::string("sale"));
        press(editor->typeToggle()->buttons()->option(0));
        press(alert()->yesButton());
        QCOMPARE(editor->state().type(), std::string("cost"));
        QCOMPARE(editor->appBar()->title(), QString("فاکتور خرید"));
        QCOMPARE(editor->appBar()->color(), std::optional(bill::colors::kRedAccent));
    }

    // The customer is missing here, so saving shows the message, keeps the page and leaves the box
    // empty, and printing opens no panel. Leaving an untouched bill closes it at once, with an
    // empty result and no question.
    void withoutACounterPartyNothingIsSavedOrPrinted() {
        AddBill* editor = open({});
        press(editor->saveButton());
        QCOMPARE(snack(editor), app::AppLocalizations::current().noCounterParty());
        QCOMPARE(fixture_->navigator().currentPage(), editor);
        QCOMPARE(fixture_->billBox.length(), std::size_t(0));
        editor->printBill();
        QVERIFY(!qobject_cast<bill::PrintPanel*>(topCard()));
        editor->leave();  // nothing on it yet
        QVERIFY(result_.has_value() && !result_->has_value());
    }

    // The panel prints the bill as it stands in the editor, saved or not.
    void printingShowsTheBillAsEdited() {
        AddBill* editor = open({.oldCustomer = aCustomer()});
        // The line goes straight into the state and is never saved, so the panel can only have it
        // from the editor. The empty box at the end shows that printing stores nothing.
        editor->state().lines().push_back(bill_fixtures::line("pen", 4));
        press(editor->printButton());
        auto* panel = qobject_cast<bill::PrintPanel*>(topCard());
        QVERIFY(panel);
        QCOMPARE(panel->bill().purchases->size(), std::size_t(1));
        QCOMPARE(panel->bill().purchases->at(0).quantity, Number(4));
        QCOMPARE(fixture_->billBox.length(), std::size_t(0));
    }

    // The failure is shown and recorded; the editor stays with what was typed.
    void aFailedSaveKeepsTheEditorOpen() {
        AddBill* editor = open({.oldCustomer = aCustomer()});
        editor->state().lines().push_back(bill_fixtures::line("pen", 3));
        // Closing the box beneath the editor makes the write fail while the editor itself still
        // works.
        fixture_->billBox.impl().close();
        QVERIFY(!editor->save());
        QCOMPARE(snack(editor), app::AppLocalizations::current().billNotSaved());
        // The failure leaves one record in the bug box besides the message to the user.
        QCOMPARE(fixture_->bugBox.length(), std::size_t(1));
        QCOMPARE(fixture_->navigator().currentPage(), editor);
        QVERIFY(!result_.has_value());
        // The 3 pens must not leave the stock when their bill could not be stored, so it stays at
        // 10.
        QCOMPARE(stock("pen"), Number(10));
        QCOMPARE(editor->state().lines().size(), std::size_t(1));
    }

    // A saved sale of 3 made a purchase: 3 come back from the sale, 3 go in.
    void changingTheTypeMovesTheStockTwice() {
        AddBill* sale = open({.oldCustomer = aCustomer()});
        sale->state().lines().push_back(bill_fixtures::line("pen", 3));
        // A quick second tap, before the editor is gone, stores nothing more.
        sale->saveButton()->click();
        // Both clicks come with no event loop run between them, so the second reaches the same
        // editor. The stock drops once, from 10 to 7, and only one bill is stored.
        sale->saveButton()->click();
        QTRY_COMPARE(stock("pen"), Number(7));
        QCOMPARE(fixture_->billBox.length(), std::size_t(1));

        AddBill* edit = open({.oldBill = fixture_->billBox.getAt(0)});
        // Sets the type directly, without the question the toggle asks. On saving, the sale's 3
        // are given back, 7 to 10, and the purchase's 3 are added, 10 to 13; the bill keeps its
        // one record.
        edit->setType("cost");
        QVERIFY(edit->save());
        QCOMPARE(stock("pen"), Number(13));
        QCOMPARE(fixture_->billBox.length(), std::size_t(1));
        QCOMPARE(fixture_->billBox.getAt(0)->type, std::optional<std::string>("cost"));
    }

    // Walks through the answers to the question: closing it keeps the editor, a no drops the
    // changes, and a yes tries to save and so can still be stopped.
    void leavingAsksWhenThereIsSomethingToLose() {
        // "خیر" leaves an edited line unsaved.
        auto opened = stored(bill_fixtures::billOf("sale", {bill_fixtures::line("pen", 3)}));
        AddBill* editor = open({.oldBill = opened});
        editor->state().lines()[0].quantity = 5;
        press(editor->backButton());
        QCOMPARE(alert()->question(), app::AppLocalizations::current().saveChangesQuestion());
        press(alert()->closeButton());
        QCOMPARE(fixture_->navigator().currentPage(), editor);
        press(editor->backButton());
        press(alert()->noButton());
        QVERIFY(result_.has_value() && !result_->has_value());
        // The edit to 5 is gone: the stored line still says 3 and the stock was not touched.
        QCOMPARE(fixture_->billBox.get("b1")->purchases->at(0).quantity, Number(3));
        QCOMPARE(stock("pen"), Number(10));

        // "بله" without a counter-party keeps the editor.
        editor = open({});
        // A new bill without a customer but with a line already counts as something to lose, so
        // leave() asks.
        editor->state().lines().push_back(bill_fixtures::line("pen", 1));
        editor->leave();
        press(alert()->yesButton());
        QCOMPARE(snack(editor), app::AppLocalizations::current().noCounterParty());
        QCOMPARE(fixture_->navigator().currentPage(), editor);
        QVERIFY(!result_.has_value());
    }

    // A book account hears the saved bill back; on narrow windows its
    // counter-party cannot be changed there.
    void aBookAccountGetsTheSavedBill() {
        // The key names the book account's route, and with it a save hands the stored bill back
        // instead of nullptr.
        const bill::BillEditorArgs args{
            .key = ledger::kAddBookAccountRoute.name(), .oldCustomer = aCustomer(), .type = "cost"};
        AddBill* narrow = open(args, 450);
        QVERIFY(!narrow->customerCard()->params().showDetailsOnTap);
        fixture_->navigator().pop();

        AddBill* editor = open(args);
        QVERIFY(editor->customerCard()->params().showDetailsOnTap);
        editor->state().lines().push_back(bill_fixtures::line("pen", 2));
        editor->leave();
        press(alert()->yesButton());
        // Checked from the outside in: the editor has answered, it was saved, and the pointer
        // holds a bill.
        QVERIFY(result_.has_value() && *result_ && **result_);
        QCOMPARE((**result_)->billId, fixture_->billBox.getAt(0)->billId);
        QCOMPARE((**result_)->customer->name, aCustomer()->name);
        // The account asked for a purchase, so 2 pens are added to the 10.
        QCOMPARE(stock("pen"), Number(12));
    }

    // A sale with two picked wares, one of them returned, and two payments;
    // then edited into a purchase; then left without saving; then printed.
    void aBillFromStartToEnd() {
        model::Ware pen = *bill_fixtures::ware("pen", {}, 10), ink = *bill_fixtures::ware("ink", {}, 10);
        pen.sale = 5000, ink.sale = 2000;
        // The priced wares replace the box's own, so the stored wares and the picked ones agree.
        fixture_->wareBox.put("pen", std::make_shared<const model::Ware>(pen));
        fixture_->wareBox.put("ink", std::make_shared<const model::Ware>(ink));

        AddBill* sale = open({.oldCustomer = aCustomer()});
        sale->inlinePicker()->addOne(pen);
        sale->inlinePicker()->addOne(pen);
        sale->inlinePicker()->addOne(ink);
        // A negative price marks the line as returned. The state was changed behind the editor's
        // back, so linesChanged() has to follow before the totals count it: 2 pens at 5,000 less
        // one ink at 2,000 leave 8,000.
        sale->state().lines()[1].sale = -2000;  // "کالا برگشتی"
        sale->linesChanged();
        // The typed amount has Persian digits and a thousands separator, and must be read as
        // 3,000. The second payment accepts the 5,000 still owed, which settles the bill and turns
        // the band teal.
        pay(sale, "۳٬۰۰۰");
        pay(sale);  // the rest
        QCOMPARE(sale->state().payments().size(), std::size_t(2));
        QCOMPARE(sale->totals()->shownNumbers().first(), QString("۸,۰۰۰"));
        QCOMPARE(sale->totals()->bandColor(), bill::colors::kTeal);
        QVERIFY(sale->save());
        // The 2 sold pens leave 8 of 10, while the returned ink goes the other way, from 10 to 11.
        QCOMPARE(stock("pen"), Number(8));
        QCOMPARE(stock("ink"), Number(11));  // the returned one came back

        AddBill* edit = open({.oldBill = fixture_->billBox.getAt(0)});
        edit->state().lines()[0].quantity = 3;
        // Row 1 is the returned ink. Taking it off undoes its return, so the ink falls from 11
        // back to 10. The pens go from 8 to 10 as the sale is undone, then to 13 with the 3
        // bought.
        edit->lineList()->removeRow(1);
        press(edit->typeToggle()->buttons()->option(0));
        press(alert()->yesButton());
        QVERIFY(edit->save());
        QCOMPARE(stock("pen"), Number(13));
        QCOMPARE(stock("ink"), Number(10));
        const auto purchase = fixture_->billBox.getAt(0);
        QCOMPARE(purchase->type, std::optional<std::string>("cost"));
        QCOMPARE(purchase->purchases->size(), std::size_t(1));

        AddBill* looked = open({.oldBill = purchase});
        looked->state().lines()[0].quantity = 30;
        looked->leave();
        press(alert()->noButton());
        // Compares pointers, so the box must still hold the very record that was opened, not an
        // equal copy written again.
        QCOMPARE(fixture_->billBox.getAt(0), purchase);
        QCOMPARE(stock("pen"), Number(13));

        QTemporaryDir documents;
        // The documents root is moved to a temporary folder before printing, so the PDF is written
        // there and goes when the test ends.
        app::AppPaths::setDocumentsRoot(documents.path());
        AddBill* shown = open({.oldBill = purchase});
        shown->printBill();
        auto* panel = qobject_cast<bill::PrintPanel*>(topCard());
        QVERIFY(panel);
        const QFuture<void> viewing = panel->printPdf("pA4", true);
        // The PDF is made asynchronously. The wait keeps the event loop running for up to 20
        // seconds, and the file may be loaded only once the future has finished.
        QVERIFY(QTest::qWaitFor([&] { return viewing.isFinished(); }, 20000));
        QPdfDocument pdf;
        pdf.load(QDir(documents.path()).filePath(printing::PdfApi::kViewFileName));
        QCOMPARE(pdf.pageCount(), 1);
        const QString text = pdf.getAllText(0).text();
        // The ware and the customer must be readable as text in the PDF. On failure the whole
        // extracted text is printed.
        QVERIFY2(text.contains("pen") && text.contains("Ali"), qPrintable(text));
    }

    void thePayableBandFollowsTheBalance_data() {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QColor>("band");
        QTest::addColumn<QString>("shown");
        // The bill comes to 3.3 (three lines of 1.1).
        QTest::newRow("settled") << 3.3 << bill::colors::kTeal << "۰";
        // As doubles, 1.1 + 2.2 comes slightly above 3.3, and such a remainder must not turn the
        // band to overpaid or owed.
        QTest::newRow("settled with a floating remainder") << 1.1 + 2.2 << bill::colors::kTeal << "۰";
        // 0.4 is still owed but is shown as zero, and the band follows the shown figure, so it is
        // teal.
        QTest::newRow("a fraction owed, shown as nothing") << 2.9 << bill::colors::kTeal << "۰";
        QTest::newRow("a unit owed") << 2.3 << bill::colors::kRedAccent << "۱";
        // 3.3 less 4.3 gives -1: an overpaid bill shows a negative payable and has a colour of its
        // own.
        QTest::newRow("overpaid") << 4.3 << bill::colors::kIndigoAccent << "-۱";
    }
    void thePayableBandFollowsTheBalance() {
        QFETCH(double, paid);
        QFETCH(QColor, band);
        QFETCH(QString, shown);
        model::Bill old = bill_fixtures::billOf("sale", {bill_fixtures::line("pen", 1, {}, 1.1),
                                                       bill_fixtures::line("pen", 1, {}, 1.1),
                                                       bill_fixtures::line("pen", 1, {}, 1.1)});
        old.payments = std::vector<model::Payment>{cash(paid)};
        AddBill* editor = open({.oldBill = stored(old)});
        QCOMPARE(editor->totals()->bandColor(), band);
        // The payable is the last of the shown numbers; the bill's total is the first.
        QCOMPARE(editor->totals()->shownNumbers().last(), shown);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
TARVO_QTEST(AddBillTest)
#include "add_bill_test.moc"
