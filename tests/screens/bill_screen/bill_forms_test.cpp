/*
 * Checks the two forms that stand between a stored record and the fields of a dialog, one for a
 * bill's line and one for a payment. of() turns a record into texts and choices, edit() and the
 * setters change them as a user would, and writeInto() or write() lays the result over the stored
 * record, or returns nothing when a number is missing or unreadable. What was not edited must come
 * back exactly, even where the field shows less, such as ۱۲ for 12.5.
 */
#include <gtest/gtest.h>

#include "bill_fixtures.h"
#include "app/l10n/app_localizations.h"
#include "common/time/record_date.h"
#include "screens/bill_screen/services/line_form.h"
#include "screens/bill_screen/services/payment_form.h"

using namespace bill_fixtures;
using bill::LineForm;
using bill::PaymentForm;
using model::Number;

namespace {

// Two fixed moments three days apart tell a stored date from the time of opening or writing.
// kLater is computed from kNow, so kNow must stand first: constants in one file are initialised in
// order.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'760'000'000'000);
const QDateTime kLater = kNow.addDays(3);

model::Purchase saleLine(Number sale, Number quantity = 2, Number tax = 9) {
    auto l = line("pen", quantity, "S-1", sale);
    l.tax = tax, l.discount = 5.0, l.purchaseId = "p1", l.wareId = "w-pen", l.deliveryDate = common::toRecordDate(kNow);
    return l;
}

// Writes at kLater, so that modifiedDate differs from the dates already in the line. If the write
// is refused the check fails, but the line comes back unchanged and the test can run on.
model::Purchase written(const LineForm& form, const model::Purchase& l, bool isCost = false) {
    const auto out = form.writeInto(l, isCost, kLater);
    EXPECT_TRUE(out.has_value());
    return out.value_or(l);
}

}  // namespace

TEST(LineForm, FillsAndWritesBackUntouchedFieldsExactly) {
    // Both numbers have a fraction and the tax is an integer, so a round trip through the texts
    // alone would lose the .5 of the price.
    const auto stored = saleLine(12.5, 1.25, Number(int64_t{9}));
    const auto form = LineForm::of(stored, kLater);
    EXPECT_EQ(form.price.text, "۱۲");  // shown as a grouped whole number
    EXPECT_EQ(form.quantity.text, "1.25");
    EXPECT_FALSE(form.returned);
    const auto out = written(form, stored);
    EXPECT_EQ(out.sale, Number(12.5));
    EXPECT_EQ(out.quantity, Number(1.25));
    EXPECT_EQ(out.tax, Number(int64_t{9}));  // kind kept
    EXPECT_EQ(out.discount, 5.0);
    EXPECT_EQ(out.purchaseId, "p1");
    EXPECT_EQ(out.serial, "S-1");
    EXPECT_EQ(out.wareId, "w-pen");
    // of() and writeInto() were both given kLater, yet the stored delivery date stays;
    // modifiedDate is what takes the time of writing.
    EXPECT_EQ(out.deliveryDate, common::toRecordDate(kNow));
    EXPECT_EQ(out.modifiedDate, common::toRecordDate(kLater));
    EXPECT_EQ(out.isCost, false);
}

TEST(LineForm, TypedNumbersReadInAnyDigits) {
    struct Case {
        const char* price;
        const char* quantity;
        const char* tax;
        double sale, count, taxOut;
    };
    // Scripts may differ from field to field. The comma in 1,500 groups the digits, so it reads as
    // 1500 and not as 1.5.
    const Case cases[] = {
        {"۲۵۰", "۳", "۹", 250, 3, 9},
        {"1,500", "١٫٥", "", 1500, 1.5, 0},  // Arabic-Indic digits, U+066B, empty tax
        {"٢٠", "0.5", "۱۰٫۵", 20, 0.5, 10.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        auto form = LineForm::of(saleLine(100), kNow);
        form.price.edit(QString::fromUtf8(c.price));
        form.quantity.edit(QString::fromUtf8(c.quantity));
        form.tax.edit(QString::fromUtf8(c.tax));
        const auto out = written(form, saleLine(100));
        EXPECT_EQ(out.sale->toDouble(), c.sale);
        EXPECT_EQ(out.quantity->toDouble(), c.count);
        EXPECT_EQ(out.tax->toDouble(), c.taxOut);
    }
}

TEST(LineForm, RefusesTextsWithoutNumbersFieldByField) {
    auto form = LineForm::of(saleLine(100), kNow);
    form.price.edit("");
    form.quantity.edit("abc");
    form.tax.edit("");
    form.discount.edit("x");
    const auto errors = form.errors();
    // An empty text and an unreadable one get different errors, and each field reports its own.
    // Tax may be left empty, but the price may not.
    EXPECT_EQ(errors.price, app::AppLocalizations::current().required());
    EXPECT_EQ(errors.quantity, app::AppLocalizations::current().notANumber());
    EXPECT_FALSE(errors.tax);  // empty tax is 0
    EXPECT_EQ(errors.discount, app::AppLocalizations::current().notANumber());
    EXPECT_FALSE(form.writeInto(saleLine(100), false, kNow));
    // errors() goes by the present texts: the same quantity moves from "not a number" to
    // "required" once it is emptied.
    form.quantity.edit("");
    EXPECT_EQ(form.errors().quantity, app::AppLocalizations::current().required());
}

TEST(LineForm, TheReturnedSwitchCarriesTheSignAndClearsTheTax) {
    auto form = LineForm::of(saleLine(100), kNow);
    form.setReturned(true);
    auto out = written(form, saleLine(100));
    EXPECT_EQ(out.sale, Number(-100));
    EXPECT_EQ(out.tax->toDouble(), 0);

    // The form splits the sign from the number: -100 opens as ۱۰۰ with the switch on.
    form = LineForm::of(out, kNow);  // opened again
    EXPECT_TRUE(form.returned);
    EXPECT_EQ(form.price.text, "۱۰۰");
    // Switching back restores the sign but not the tax. The first write put 0 in place of the 9,
    // and the form was opened on that line.
    form.setReturned(false);
    out = written(form, out);
    EXPECT_EQ(out.sale, Number(100));
    EXPECT_EQ(out.tax->toDouble(), 0);

    form = LineForm::of(saleLine(-12.5), kNow);  // a typed price stays returned
    // The 40 is typed without a sign; the switch, on since -12.5 was opened, makes it -40.
    form.price.edit("40");
    EXPECT_EQ(written(form, saleLine(-12.5)).sale, Number(-40.0));
}

TEST(LineForm, ACostLineWritesItsCostAndLeavesTheSale) {
    auto stored = saleLine(100);
    // 80.5 is shown as ۸۰ and must be written back whole while unedited. The sale of 100 shows
    // whether a typed cost lands in the wrong field.
    stored.isCost = true, stored.cost = 80.5;
    auto form = LineForm::of(stored, kNow);
    EXPECT_EQ(form.price.text, "۸۰");
    EXPECT_EQ(written(form, stored, true).cost, 80.5);
    form.price.edit("250");
    const auto out = written(form, stored, true);
    EXPECT_EQ(out.cost, 250.0);
    EXPECT_EQ(out.sale, Number(100));
    EXPECT_EQ(out.tax, stored.tax);  // hidden fields written back unchanged
}

TEST(LineForm, PickingAWareTakesItsPriceUnitSerialAndId) {
    model::Ware ink = *ware("ink", "INK-7", 4, "w-ink");
    ink.sale = 30, ink.cost = 12.25, ink.unit = "liter";
    for (const bool isCost : {false, true}) {
        auto form = LineForm::of(saleLine(100, 5), kNow);
        // isCost chooses the ware's price, 12.25 for a cost line and 30 for a sale. writeInto()
        // needs the same flag, as it decides which field that price goes to. The old count of 5
        // falls to 1.
        form.pickWare(ink, isCost);
        const auto out = written(form, saleLine(100, 5), isCost);
        EXPECT_EQ(out.wareName, "ink");
        EXPECT_EQ(out.unit, "liter");
        EXPECT_EQ(out.quantity->toDouble(), 1);
        EXPECT_EQ(out.serial, "INK-7");
        EXPECT_EQ(out.wareId, "w-ink");
        EXPECT_EQ(out.purchaseId, "p1");
        if (isCost)
            EXPECT_EQ(out.cost, 12.25);  // the cost, exactly, not the sale price
        else
            EXPECT_EQ(out.sale->toDouble(), 30);
    }
}

TEST(LineForm, ALineWithoutDeliveryDateShowsTheMomentOpened) {
    auto l = saleLine(100);
    l.deliveryDate.reset();
    // With no stored date the form takes the moment passed to of().
    EXPECT_EQ(LineForm::of(l, kLater).deliveryDate, kLater);
}

TEST(PaymentForm, ANewPaymentStartsAtThePayableByCardReader) {
    // The payable may be below zero; the sign has to survive in the amount and in the shown text.
    for (const double payable : {1250000.0, -3000.0}) {
        const auto form = PaymentForm::of(payable, nullptr, kNow);
        EXPECT_EQ(form.methodLabel, PaymentForm::kMethodLabels.front());
        // With no stored payment to lay the form over, the id passed in is used; the next test
        // shows it ignored when there is one.
        const auto p = form.write(nullptr, "new-id");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->method, "atm");
        EXPECT_EQ(p->amount->toDouble(), payable);
        EXPECT_EQ(p->paymentId, "new-id");
        EXPECT_EQ(p->isDone, false);
        EXPECT_FALSE(p->chequeDate || p->ownerName || p->ownerPhone || p->description);
        EXPECT_FALSE(p->chequeSerial);  // an empty serial is stored as none
    }
    EXPECT_EQ(PaymentForm::of(1250000, nullptr, kNow).amount.text, "۱,۲۵۰,۰۰۰");
    EXPECT_TRUE(PaymentForm::of(-3000, nullptr, kNow).amount.text.startsWith('-'));
}

TEST(PaymentForm, AnEditKeepsItsIdFractionAndTheFieldsItDoesNotShow) {
    model::Payment stored;
    stored.amount = 1500.75, stored.method = "cheque", stored.paymentId = "p-9";
    stored.deliveryDate = common::toRecordDate(kNow), stored.chequeDate = common::toRecordDate(kLater);
    stored.chequeSerial = "778", stored.ownerName = "Reza", stored.description = "rent";
    // Filled so that the write can be seen to carry over what the dialog does not show, such as
    // the user name and createDate.
    stored.isDone = true, stored.isChecked = true, stored.userName = "admin", stored.type = "sale";
    stored.createDate = common::toRecordDate(kNow);

    // The payable of 99 must give way to the stored amount, which comes back as 1500.75 with its
    // fraction.
    auto form = PaymentForm::of(99, &stored, kLater);
    EXPECT_TRUE(form.isCheque());
    EXPECT_EQ(form.chequeOwner, "Reza");
    form.methodLabel = "نقدی";  // the cheque texts stay with another method
    const auto p = form.write(&stored, "unused");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->paymentId, "p-9");
    EXPECT_EQ(p->amount, Number(1500.75));
    EXPECT_EQ(p->method, "cash");
    EXPECT_EQ(p->chequeSerial, "778");
    EXPECT_EQ(p->chequeDate, stored.chequeDate);
    EXPECT_EQ(p->description, "rent");
    EXPECT_EQ(p->isDone, true);
    EXPECT_EQ(p->isChecked, true);
    EXPECT_EQ(p->userName, "admin");
    EXPECT_EQ(p->type, "sale");
    EXPECT_EQ(p->createDate, stored.createDate);
}

TEST(PaymentForm, MethodsAndAmountsReadAsStoredOrTyped) {
    model::Payment other;
    other.amount = 10, other.method = "other", other.deliveryDate = common::toRecordDate(kNow);
    auto form = PaymentForm::of(0, &other, kNow);
    EXPECT_EQ(form.write(&other, "x")->method, "other");
    // A method the form has no label for opens with an empty label and is written as an empty
    // method, while "other" above keeps its name.
    other.method = "mystery";
    form = PaymentForm::of(0, &other, kNow);
    EXPECT_EQ(form.methodLabel, "");
    EXPECT_EQ(form.write(&other, "x")->method, "");

    // Here the Persian signs are used: ٬ groups the digits and ٫ marks the fraction, which gives
    // 2500.5.
    form.amount.edit("۲٬۵۰۰٫۵");
    EXPECT_EQ(form.write(&other, "x")->amount->toDouble(), 2500.5);
    form.amount.edit("");
    EXPECT_EQ(form.amountError(), app::AppLocalizations::current().required());
    EXPECT_FALSE(form.write(&other, "x"));
    form.amount.edit("نامعلوم");
    EXPECT_EQ(form.amountError(), app::AppLocalizations::current().notANumber());
    // Digits around letters make no number; it must not be read as 12 or as 1234.
    form.amount.edit("12abc34");
    EXPECT_EQ(form.amountError(), app::AppLocalizations::current().notANumber());
    // A payment of nothing is refused, typed or offered for a settled bill.
    for (const QString& zero : {QStringLiteral("۰"), QStringLiteral("0.00")}) {
        form.amount.edit(zero);
        EXPECT_EQ(form.amountError(), app::AppLocalizations::current().zeroAmount());
        EXPECT_FALSE(form.write(&other, "x"));
    }
    // A payable of 0 puts the error there from the start, before anything is typed.
    EXPECT_EQ(PaymentForm::of(0, nullptr, kNow).amountError(), app::AppLocalizations::current().zeroAmount());
}
