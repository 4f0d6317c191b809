/*
 * Drives the bill's two dialogs, the line panel and the payment dialog, through their widgets and
 * checks the record each hands back. A test opens a dialog on a bare window with a callback that
 * puts the result into an optional, then types or clicks, saves, and reads the optional: empty
 * means nothing was handed back. init builds the fixture, puts a ware into its box and shows the
 * window; cleanup drops both, so tests share no state. Dates come from a picker that answers at
 * once, so no test has to work a calendar.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include "bill_fixtures.h"
#include "common/time/jalali_date_picker.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "common/widgets/controls/custom_button.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "common/widgets/date/date_row.h"
#include "screens/bill_screen/shared/panels/payment_to_bill.h"
#include "screens/bill_screen/shared/panels/ware_to_bill_panel.h"
#include "page_kit/controls/description_field.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"

using namespace bill;
using model::Number;

namespace {

// Answers every date question with the day it was given.
class FixedPicker final : public common::JalaliDatePicker {
public:
    explicit FixedPicker(std::optional<common::JalaliDate> answer) : answer_(answer) {}
    // Calls done before it returns, so a test can read the date row on the very next line after
    // choose(). The three dates passed in are ignored.
    void pick(common::JalaliDate, common::JalaliDate, common::JalaliDate,
              std::function<void(std::optional<common::JalaliDate>)> done) override {
        done(answer_);
    }

private:
    std::optional<common::JalaliDate> answer_;
};

// Two pens with tax and ids, so that a test can tell what an edit kept and what it replaced. The
// sale price is the caller's: 12.5 has a fraction that the price field does not show, 100 is
// whole.
model::Purchase aLine(Number sale) {
    auto l = bill_fixtures::line("pen", 2, "S-1", sale);
    l.tax = 9, l.discount = 0.0, l.purchaseId = "p1", l.wareId = "w-pen";
    l.deliveryDate = model::now();
    return l;
}

// As typed: the entry's text replaced through its editing, in any script.
void type(QLineEdit* editor, const QString& text) {
    // setText() would not emit textEdited, so the text goes through select, delete and insert.
    // Without selectAll(), del() would remove just the character after the cursor. An empty text
    // leaves the entry cleared, as insert() then adds nothing.
    editor->setFocus();
    editor->selectAll();
    editor->del();
    editor->insert(text);
}

}  // namespace

class BillDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    std::unique_ptr<QWidget> window_;

    // With no day the picker answers nullopt, so a test that chooses a date must pass one. The
    // users go in as a raw pointer into the fixture: the setup is good only until cleanup.
    WareToBillPanel::Setup lineSetup(std::optional<common::JalaliDate> day = std::nullopt) {
        return {fixture_->data().wares(), &fixture_->users, std::make_shared<FixedPicker>(day)};
    }
    // The picker's day, 1404/01/15, is the delivery date expected at the end of the edit test.
    PaymentToBill::Setup paymentSetup() {
        return {{fixture_->users, fixture_->data().shop()},
                std::make_shared<FixedPicker>(common::JalaliDate{1404, 1, 15})};
    }

private slots:
    void init() {
        fixture_ = std::make_unique<ScreenFixture>();
        // ware() returns a shared const record, so it is copied before the prices and unit are
        // set. Sale 30 and cost 12.25 differ, which shows which of them reaches the price field
        // when the ware is picked.
        model::Ware ink = *bill_fixtures::ware("ink", "INK-7", 4, "w-ink");
        ink.sale = 30, ink.cost = 12.25, ink.unit = "liter";
        fixture_->wareBox.put("w-ink", std::make_shared<const model::Ware>(ink));
        QCoreApplication::processEvents();  // the index hears of the ware
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 900);
        window_->show();
    }
    void cleanup() {
        // The window goes before the fixture, because the panels opened on it were given pointers
        // into the fixture.
        window_.reset();
        fixture_.reset();
    }

    void aSavedLineComesBackEditedAndAClosedOneNot() {
        std::optional<model::Purchase> edited;
        auto* panel = WareToBillPanel::edit(window_.get(), aLine(12.5), false, lineSetup(),
                                            [&](model::Purchase l) { edited = std::move(l); });
        // 12.5 is shown as 12. The text is not edited here, so the save must take the stored
        // number and not the shown one.
        QCOMPARE(common::stringToDouble(panel->fields().price->text()), 12.0);
        // Marking the line as returned zeroes and locks the tax at once, while the sign of the
        // price changes in the saved line: 12.5 becomes -12.5.
        panel->fields().returned->toggle()->click();
        QCOMPARE(panel->fields().tax->text(), QStringLiteral("۰"));
        QVERIFY(!panel->fields().tax->params().enabled);
        QCOMPARE(panel->look().border, std::optional(QColor(0xFF, 0x52, 0x52)));  // the frame turns red
        panel->saveButton()->click();
        QVERIFY(edited);
        QCOMPARE(edited->sale, Number(-12.5));  // the untouched fraction survives, returned
        QCOMPARE(edited->tax->toDouble(), 0.0);

        // The optional is reused, so it is emptied first; otherwise the first panel's line would
        // still be in it at the last check.
        edited.reset();
        auto* other = WareToBillPanel::edit(window_.get(), aLine(100), false, lineSetup(),
                                            [&](model::Purchase l) { edited = std::move(l); });
        // A real change is typed before the dismissal, so the check shows that the change is
        // dropped, not that there was none.
        type(other->fields().price->lineEditor(), QStringLiteral("555"));
        other->dismiss();
        QVERIFY(!edited);
    }

    void fieldErrorsKeepTheDialogOpen() {
        std::optional<model::Purchase> edited;
        auto* panel = WareToBillPanel::edit(window_.get(), aLine(100), false, lineSetup(),
                                            [&](model::Purchase l) { edited = std::move(l); });
        // Two kinds of failure at once: a missing price and a quantity that is no number. The
        // price reports under its own field, the quantity through the error text of the counters.
        type(panel->fields().price->lineEditor(), QString());
        type(panel->fields().quantity->entry(), QStringLiteral("abc"));
        panel->save();
        QVERIFY(!edited && !panel->isClosed());
        QCOMPARE(panel->fields().price->errorText(), std::optional(QStringLiteral(" ضروری !")));
        QVERIFY(panel->fields().countersError().contains(QStringLiteral("مقدار")));

        // The same panel is corrected and saved again. Persian digits and the Persian decimal sign
        // are read as typed: ۲۵۰ gives 250 and ۱٫۵ gives 1.5.
        type(panel->fields().price->lineEditor(), QStringLiteral("۲۵۰"));
        type(panel->fields().quantity->entry(), QStringLiteral("۱٫۵"));
        panel->save();
        QVERIFY(edited);
        QCOMPARE(edited->sale->toDouble(), 250.0);
        QCOMPARE(edited->quantity->toDouble(), 1.5);
    }

    void aCostLineShowsItsCostAndNoSaleControls() {
        auto line = aLine(100);
        line.isCost = true, line.cost = 80.0;
        std::optional<model::Purchase> edited;
        // The true opens it as a cost line: the price field then edits the cost, and the tax,
        // discount and returned controls are null, so code that uses them must check first.
        auto* panel = WareToBillPanel::edit(window_.get(), line, true, lineSetup({{1404, 2, 3}}),
                                            [&](model::Purchase l) { edited = std::move(l); });
        QVERIFY(!panel->fields().tax && !panel->fields().discount && !panel->fields().returned);
        QVERIFY(panel->fields().price->shownLabel()->startsWith(QStringLiteral("قیمت خرید")));
        // The picker answers 1404/02/03. That day must show in the row now and be in the saved
        // line's deliveryDate below.
        panel->fields().date->choose();
        QCOMPARE(panel->fields().date->shownValue(), QStringLiteral("۱۴۰۴/۰۲/۰۳"));
        type(panel->fields().price->lineEditor(), QStringLiteral("250"));
        panel->save();
        QVERIFY(edited);
        QCOMPARE(edited->cost, std::optional(250.0));
        // The typed 250 went to the cost; the sale price of 100 is not touched by it.
        QCOMPARE(edited->sale, Number(100));
        QCOMPARE(common::DateTimeFormatter::formatDate(common::toQDateTime(*edited->deliveryDate)),
                 QStringLiteral("۱۴۰۴/۰۲/۰۳"));
    }

    void pickingASuggestionFillsTheWare() {
        std::optional<model::Purchase> edited;
        auto* panel = WareToBillPanel::edit(window_.get(), aLine(100), false, lineSetup(),
                                            [&](model::Purchase l) { edited = std::move(l); });
        auto* name = panel->fields().name->field()->lineEditor();
        // Typing opens the suggestions. "in" begins "ink", the ware that init stored, and
        // choose(0) takes the first match.
        type(name, QStringLiteral("in"));
        QVERIFY(panel->fields().name->isPanelOpen());
        panel->fields().name->choose(0);
        // The sale price of 30 is taken, not the cost of 12.25, and the quantity goes from 2 to 1,
        // as the old count belonged to the pens.
        QCOMPARE(common::stringToDouble(panel->fields().price->text()), 30.0);
        QCOMPARE(panel->fields().quantity->text(), QStringLiteral("۱"));
        panel->save();
        QVERIFY(edited);
        QCOMPARE(edited->wareName, std::optional<std::string>("ink"));
        QCOMPARE(edited->wareId, std::optional<std::string>("w-ink"));
        QCOMPARE(edited->serial, std::optional<std::string>("INK-7"));
        QCOMPARE(edited->unit, std::optional<std::string>("liter"));
        // Name, id, serial and unit now come from the ink, but purchaseId belongs to the line and
        // stays.
        QCOMPARE(edited->purchaseId, std::optional<std::string>("p1"));
    }

    void aNewPaymentAndAChequeWithItsRows() {
        std::optional<model::Payment> paid;
        // With nullopt for the stored payment the dialog makes a new one, whose amount starts at
        // the payable 1250000 and is saved without being typed.
        auto* dialog = PaymentToBill::ask(window_.get(), 1250000, std::nullopt, paymentSetup(),
                                          [&](model::Payment p) { paid = std::move(p); });
        QCOMPARE(dialog->title(), QStringLiteral("پرداخت جدید"));
        QVERIFY(dialog->methods()->option(0)->isChecked());
        QVERIFY(dialog->chequeRows()->isHidden());
        dialog->methods()->option(2)->click();  // "چک"
        QVERIFY(!dialog->chequeRows()->isHidden());
        QCOMPARE(dialog->chequeDateRow()->shownValue(), QStringLiteral("نامشخص"));
        type(dialog->ownerField()->lineEditor(), QStringLiteral("Reza"));
        dialog->methods()->option(1)->click();
        QVERIFY(dialog->chequeRows()->isHidden());
        QCOMPARE(dialog->ownerField()->text(), QStringLiteral("Reza"));  // kept while hidden
        // Back to the cheque before saving, so the owner typed earlier is stored with it. The
        // cheque date and serial were never filled in and must be stored as none.
        dialog->methods()->option(2)->click();
        dialog->addButton()->click();
        QVERIFY(paid);
        QCOMPARE(paid->method, std::optional<std::string>("cheque"));
        QCOMPARE(paid->amount->toDouble(), 1250000.0);
        QCOMPARE(paid->ownerName, std::optional<std::string>("Reza"));
        QVERIFY(!paid->chequeDate && !paid->chequeSerial);
        QCOMPARE(int(paid->paymentId->size()), 36);
    }

    void anEditedPaymentKeepsItsIdAndMarksAndRefusesNoNumber() {
        model::Payment stored;
        stored.amount = 500, stored.method = "cash", stored.paymentId = "p-9", stored.isDone = true;
        stored.deliveryDate = model::now(), stored.description = "rent";
        std::optional<model::Payment> paid;
        auto* dialog = PaymentToBill::ask(window_.get(), 0, stored, paymentSetup(),
                                          [&](model::Payment p) { paid = std::move(p); });
        QCOMPARE(dialog->title(), QStringLiteral("ذخیره تغییرات"));
        // The description starts folded although "rent" is stored; the save must still write it
        // back.
        QVERIFY(!dialog->descriptionField()->isOpen());
        // An empty amount stops the save: no callback runs and the dialog stays open, so the same
        // one can be saved once 750 is typed.
        type(dialog->amountField()->lineEditor(), QString());
        dialog->save();
        QVERIFY(!paid && !dialog->isClosed());
        QCOMPARE(dialog->amountField()->errorText(), std::optional(QStringLiteral(" ضروری !")));
        type(dialog->amountField()->lineEditor(), QStringLiteral("۷۵۰"));
        dialog->deliveryDateRow()->choose();
        dialog->save();
        QVERIFY(paid);
        QCOMPARE(paid->paymentId, std::optional<std::string>("p-9"));
        QCOMPARE(paid->amount->toDouble(), 750.0);
        QCOMPARE(paid->isDone, std::optional(true));
        QCOMPARE(paid->description, std::optional<std::string>("rent"));
        QCOMPARE(common::DateTimeFormatter::formatDate(common::toQDateTime(*paid->deliveryDate)),
                 QStringLiteral("۱۴۰۴/۰۱/۱۵"));
    }
};

// The test class has Q_OBJECT inside a .cpp, so the .moc below must be included after it; without
// that the meta-object code is missing and the program does not link.
TARVO_QTEST(BillDialogsTest)
#include "bill_dialogs_test.moc"
