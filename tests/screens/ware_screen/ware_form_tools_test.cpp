/*
 * Checks the rules of the ware form without any widget: turning typed texts into a ware, naming
 * fields in error, working out the final price and spotting repeated names and serials. buildWare
 * returns either a ware or the field errors. It takes the stored ware, or null for a new one,
 * together with the texts the form was first filled with, so that an untouched field can keep a
 * stored value its text shows rounded.
 */
#include "screens/ware_screen/services/ware_form_tools.h"

#include <gtest/gtest.h>

#include <ostream>

#include "app/l10n/app_localizations.h"
#include "support/case_names.h"

using namespace ware;
using model::Number;

namespace {

// A fixed moment, so that dates can be compared exactly.
const model::DateTime kNow{1710930909120000, false};

// Cost and quantity carry fractions on purpose: a value rebuilt from rounded text would differ
// from the stored one.
model::Ware storedWare() {
    model::Ware w;
    w.wareName = "چای";
    w.unit = "pack";
    w.category = "نوشیدنی";
    w.cost = 12.5;
    w.sale = 20000;
    w.sale2 = 18000;
    w.quantity = 7.25;
    w.discount = 10;
    w.date = model::DateTime{1600000000000000, false};
    w.wareID = "id-1";
    w.sortIndex = 4;
    w.color = "red";
    w.isChecked = true;
    w.serial = "S1";
    return w;
}

// For forms that must succeed. If errors come back, std::get throws and the test ends there.
model::Ware built(const WareForm& form, const model::Ware* stored = nullptr, const WareFormTexts& filled = {}) {
    auto result = WareFormTools::buildWare(form, stored, filled, kNow, "new-id");
    EXPECT_TRUE(std::holds_alternative<model::Ware>(result));
    return std::get<model::Ware>(result);
}

TEST(WareForm, EmptyFieldsTakeTheirDefaults) {
    const model::Ware w = built({.texts = {.name = "  "}, .group = "g", .tags = {"a"}});
    EXPECT_EQ(w.wareName, "  ");  // blanks are a name, saved as typed
    EXPECT_EQ(w.cost, Number(0));
    EXPECT_EQ(w.sale, Number(0));
    // An empty quantity becomes 1000, unlike the prices and the discount, which become 0.
    EXPECT_EQ(w.quantity, Number(1000));
    EXPECT_EQ(w.sale2, Number(0));
    EXPECT_EQ(w.sale3, Number(0));
    EXPECT_EQ(w.discount, 0.0);
    EXPECT_EQ(w.description, "");
    EXPECT_EQ(w.serial, "");
    EXPECT_EQ(w.wareID, "new-id");
    EXPECT_EQ(w.date, kNow);
    EXPECT_EQ(w.modifiedDate, kNow);
    EXPECT_EQ(w.sortIndex, 0);
    EXPECT_EQ(w.unit, "piece");
    EXPECT_EQ(w.category, "g");
    EXPECT_EQ(w.tags, std::vector<std::string>{"a"});
}

TEST(WareForm, TypedNumbersInAnyDigitsKeepTheirKind) {
    const model::Ware w =
        built({.texts = {.name = "x", .cost = "۱,۲۰۰", .sale = "٣٥٠٠", .quantity = "۱٫۵", .discount = "12.5"}});
    EXPECT_EQ(w.cost, Number(1200));
    // "۱,۲۰۰" loses its separator and stays a whole number; it does not turn into a fractional
    // 1200.
    EXPECT_TRUE(w.cost->isWhole());
    EXPECT_EQ(w.sale, Number(3500));
    EXPECT_EQ(w.quantity, Number(1.5));
    EXPECT_EQ(w.discount, 12.5);
}

TEST(WareForm, AChangeKeepsIdentityFractionsAndWhatItDoesNotEdit) {
    const model::Ware stored = storedWare();
    const WareFormTexts filled = WareFormTools::textsOf(stored, 0);
    EXPECT_EQ(filled.cost, QString("۱۲"));  // the rial shows no decimals
    EXPECT_EQ(filled.quantity, "7.25");
    EXPECT_EQ(filled.discount, "10.0");
    WareForm form{.texts = filled, .unit = "pack", .group = "نوشیدنی", .saleIndex = 1};
    // The one edited field; the others still equal the texts they were filled with.
    form.texts.sale = "25000";
    const model::Ware w = built(form, &stored, filled);
    EXPECT_EQ(w.wareID, "id-1");
    EXPECT_EQ(w.date, stored.date);
    EXPECT_EQ(w.sortIndex, 4);
    EXPECT_EQ(w.color, "red");
    // The tick is not carried over: the stored ware has it set, and a change clears it.
    EXPECT_EQ(w.isChecked, false);
    EXPECT_EQ(w.modifiedDate, kNow);
    EXPECT_EQ(w.cost, Number(12.5));  // untouched: the stored fraction stays
    EXPECT_EQ(w.quantity, Number(7.25));
    EXPECT_EQ(w.sale, Number(25000));
    EXPECT_EQ(w.saleIndex, 1);
}

TEST(WareForm, TextThatIsNoNumberBuildsNothing) {
    const auto result =
        WareFormTools::buildWare({.texts = {.name = "x", .cost = "abc", .quantity = "1.2.3", .discount = "5"}},
                                 nullptr, {}, kNow, "id");
    ASSERT_TRUE(std::holds_alternative<FieldErrors>(result));
    // Both bad fields are named in one go, and the readable discount is not among them.
    EXPECT_EQ(std::get<FieldErrors>(result).keys(), QStringList({WareField::cost, WareField::quantity}));
}

TEST(WareForm, JunkAndNegativesAreErrorsNeverReadAsOtherNumbers) {
    const auto result = WareFormTools::buildWare(
        {.texts = {.name = "x", .cost = "12abc34", .sale = "-5000", .sale2 = "1e20", .quantity = "3", .discount = "-1"}},
        nullptr, {}, kNow, "id");
    ASSERT_TRUE(std::holds_alternative<FieldErrors>(result));
    const FieldErrors& errors = std::get<FieldErrors>(result);
    // Reading just the leading digits would give 12 and skipping the letters 1234; the text is
    // refused instead, as is the exponent form "1e20". Negative values get a message of their own.
    EXPECT_EQ(errors.value(WareField::cost), app::AppLocalizations::current().notANumber());
    EXPECT_EQ(errors.value(WareField::sale2), app::AppLocalizations::current().notANumber());
    EXPECT_EQ(errors.value(WareField::sale), app::AppLocalizations::current().negativeNumber());
    EXPECT_EQ(errors.value(WareField::discount), app::AppLocalizations::current().negativeNumber());
    EXPECT_FALSE(errors.contains(WareField::quantity));
}

// The index picks the price: 0 for sale, 1 for sale2 and 2 for sale3.
struct PriceCase {
    WareFormTexts texts;
    int64_t saleIndex;
    QString shown;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of PriceCase.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.shown.toStdString(); }

class FinalPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(FinalPriceTest, ChosenPriceLessTheDiscount) {
    EXPECT_EQ(WareFormTools::finalPriceText(GetParam().texts, GetParam().saleIndex), GetParam().shown);
}

// 1000 less 10 percent gives ۹۰۰. An empty chosen price gives 0 and does not fall back on sale,
// and unreadable text gives 0 too. That 0 is a Latin digit, while other results are in Persian
// digits.
INSTANTIATE_TEST_SUITE_P(Values, FinalPriceTest,
                         ::testing::Values(PriceCase{{.sale = ""}, 0, "0"},
                                           PriceCase{{.sale = "1000", .discount = "10"}, 0, "۹۰۰"},
                                           PriceCase{{.sale = "1000", .sale2 = "", .discount = "10"}, 1, "0"},
                                           PriceCase{{.sale = "1", .sale2 = "۲,۰۰۰"}, 1, "۲,۰۰۰"},
                                           PriceCase{{.sale3 = "500"}, 2, "۵۰۰"},
                                           PriceCase{{.sale = "abc"}, 0, "0"}),
    case_names::ByPrintedForm());

TEST(WareForm, DuplicateHintsIgnoreTheWareBeingChanged) {
    const auto a = std::make_shared<const model::Ware>(storedWare());
    model::Ware other = storedWare();
    other.wareName = "قهوه";
    other.serial = "S2";
    const WareList wares{a, std::make_shared<const model::Ware>(other)};
    EXPECT_TRUE(WareFormTools::nameExists("چای", nullptr, wares));
    EXPECT_FALSE(WareFormTools::nameExists("چای", a.get(), wares));
    // Both wares carry the id "id-1", so leaving out the edited ware by its id would hide this
    // match as well.
    EXPECT_TRUE(WareFormTools::nameExists("قهوه", a.get(), wares));
    // A trailing blank makes another name, and an empty name is never a repeat.
    EXPECT_FALSE(WareFormTools::nameExists("قهوه ", nullptr, wares));
    EXPECT_FALSE(WareFormTools::nameExists("", nullptr, wares));
    EXPECT_TRUE(WareFormTools::serialExists("S2", a.get(), wares));
    EXPECT_FALSE(WareFormTools::serialExists("S1", a.get(), wares));
}

}  // namespace
