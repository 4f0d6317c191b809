/*
 * Round-trips shop records through the value structs behind the settings pages. A test reads a
 * record with of, changes some of the texts it gets, writes them back with applyTo and then looks
 * at the record. Where numbers are typed, applyTo also returns the ones it could not read,
 * together with the value that stayed. No widget or store takes part, so defaults, bounds and
 * untouched fields are checked on plain data.
 */
#include <gtest/gtest.h>

#include "model/shop.h"
#include "screens/settings_screen/services/setting_values.h"
#include "support/case_names.h"

using namespace settings;

namespace {

// Sets fields the tests later expect to find again, so a write that rebuilt the record instead of
// changing it in place would show.
model::Shop shopWithOthersSet() {
    model::Shop shop;
    shop.shopName = "فروشگاه نمونه";
    shop.userTypes = std::vector<dorv::Map>{dorv::Map{{"name", dorv::Value("فروشنده")}}};
    shop.printer = dorv::Map{{"url", dorv::Value("hp")}};
    shop.listViewMode = "grid";
    return shop;
}

// The general values of `shop`, with the two numbers typed, written back.
std::pair<model::Shop, std::vector<KeptNumber>> typed(model::Shop shop, const QString& quality, const QString& width) {
    // The shop came in by value, so the caller's record stays as it was. Everything except the two
    // texts is written back just as it was read.
    GeneralSettings values = GeneralSettings::of(shop);
    values.qualityText = quality;
    values.widthText = width;
    // The two labels come back in KeptNumber::label, which tells a refused quality from a refused
    // width.
    auto kept = values.applyTo(shop, "quality", "width");
    return {shop, kept};
}

}  // namespace

TEST(GeneralSettings, AFreshRecordOpenedAndClosedStoresTheShownDefaults) {
    model::Shop shop = shopWithOthersSet();
    const auto kept = GeneralSettings::of(shop).applyTo(shop, "q", "w");
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(shop.appLanguage, "fa");
    EXPECT_EQ(shop.imageQuality, 30);
    EXPECT_EQ(shop.maxImageWidth, 700);
    EXPECT_EQ(shop.printTemplate, "p80mm");
    EXPECT_EQ(shop.fontFamily, "Shabnam");
    EXPECT_EQ(shop.printFont, "mitra");
    EXPECT_EQ(shop.printerIp, "192.168.1.1");
    EXPECT_EQ(shop.printerIp2, "192.168.1.2");
    // Text direction has no shown default, so a page closed unedited leaves it unset.
    EXPECT_FALSE(shop.textDirection);
    // Fields the page does not edit stay.
    EXPECT_EQ(shop.shopName, "فروشگاه نمونه");
    EXPECT_EQ(shop.listViewMode, "grid");
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(shop.userTypes);
    EXPECT_EQ(shop.userTypes->size(), 1u);
    ASSERT_TRUE(shop.printer);
}

TEST(GeneralSettings, StoredValuesShowAndEditsWriteOnlyTheirFields) {
    model::Shop shop = shopWithOthersSet();
    shop.appLanguage = "en";
    shop.textDirection = "ltr";
    shop.imageQuality = 55;
    shop.printerIp2 = "10.0.0.2";
    GeneralSettings values = GeneralSettings::of(shop);
    EXPECT_EQ(values.appLanguage, "en");
    EXPECT_EQ(values.textDirection, QString("ltr"));
    EXPECT_EQ(values.qualityText, "55");
    EXPECT_EQ(values.printerIp2, "10.0.0.2");

    values.printerIp = "";  // an emptied address is stored as none
    values.printer2 = dorv::Map{{"url", dorv::Value("epson")}};
    values.fontFamily = "Vazir";
    values.applyTo(shop, "q", "w");
    EXPECT_FALSE(shop.printerIp);
    EXPECT_EQ(shop.fontFamily, "Vazir");
    ASSERT_TRUE(shop.printer2);
    // An address stored as none reads as the default again, so emptying it lasts only until the
    // values are next read.
    EXPECT_EQ(GeneralSettings::of(shop).printerIp, "192.168.1.1");
}

// One pair of typed texts and the numbers the record must hold afterwards.
struct NumberCase {
    std::string name;
    QString quality, width;
    int64_t storedQuality, storedWidth;
    // kept counts the refused texts, from 0 to 2. GoogleTest finds PrintTo by argument lookup and
    // prints the case name instead of raw bytes.
    size_t kept;    friend void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }
};

class TypedNumbers : public ::testing::TestWithParam<NumberCase> {};

// The stored 55 and 640 differ from the defaults 30 and 700, so a kept value cannot be mistaken
// for a fallback.
TEST_P(TypedNumbers, AreBroughtWithinBoundsOrKeepTheStoredValue) {
    const NumberCase& c = GetParam();
    model::Shop shop;
    shop.imageQuality = 55;
    shop.maxImageWidth = 640;
    const auto [saved, kept] = typed(shop, c.quality, c.width);
    EXPECT_EQ(saved.imageQuality, c.storedQuality);
    EXPECT_EQ(saved.maxImageWidth, c.storedWidth);
    EXPECT_EQ(kept.size(), c.kept);
}

// Quality is held to 1..100 and width to 100..1000. A number out of range is moved to the nearest
// bound and not reported: 150 becomes 100 with kept 0. Only text that is no number, blank
// included, counts as kept.
INSTANTIATE_TEST_SUITE_P(
    Settings, TypedNumbers,
    ::testing::Values(NumberCase{"plain", "45", "800", 45, 800, 0},
                      NumberCase{"at the bounds", "100", "1000", 100, 1000, 0},
                      NumberCase{"beyond the bounds", "150", "5000", 100, 1000, 0},
                      NumberCase{"below the bounds", "0", "50", 1, 100, 0},
                      NumberCase{"negative", "-7", "-1", 1, 100, 0},
                      NumberCase{"persian digits", "۴۵", "۸۰۰", 45, 800, 0},
                      NumberCase{"a fraction rounds", "12.6", "700.4", 13, 700, 0},
                      NumberCase{"letters keep the stored", "abc", "واو", 55, 640, 2},
                      NumberCase{"empty keeps the stored", "", " ", 55, 640, 2}),
    case_names::ByName());

// With nothing stored the fallback 30 is both written and reported as kept, while the valid 600
// beside it is still taken.
TEST(GeneralSettings, ANumberThatIsNotOneKeepsTheFallbackWhenNothingWasStoredAndSaysWhich) {
    const auto [saved, kept] = typed(model::Shop(), "abc", "600");
    EXPECT_EQ(saved.imageQuality, 30);
    EXPECT_EQ(saved.maxImageWidth, 600);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, "quality");
    EXPECT_EQ(kept[0].typed, "abc");
    EXPECT_EQ(kept[0].kept, 30);
}

TEST(CurrencySettings, AFreshRecordStoresTheShownLabelsZeroRatesAndTheRialRate) {
    model::Shop shop = shopWithOthersSet();
    const QStringList labels{"قیمت فروش ۱", "قیمت فروش ۲", "قیمت فروش ۳"};
    const CurrencySettings values = CurrencySettings::of(shop, "IRR", labels);
    EXPECT_EQ(values.taxText, "0");
    // One text for each of USD, TRY, AED, CNY and EUR, in that order; a currency without a rate
    // shows as blank.
    EXPECT_EQ(values.rateTexts, QStringList({"", "", "", "", ""}));
    values.applyTo(shop, {});
    EXPECT_EQ(shop.saleLabel1, "قیمت فروش ۱");
    EXPECT_EQ(shop.saleLabel3, "قیمت فروش ۳");
    EXPECT_EQ(shop.defaultTax, 0.0);
    EXPECT_EQ(shop.currency, "IRR");
    EXPECT_EQ(shop.useAlternativeCurrency, false);
    // Blank rates become 0. IRR has no text of its own, and applyTo adds it at 0.1.
    const model::RateMap expected{{"USD", 0}, {"TRY", 0}, {"AED", 0}, {"CNY", 0}, {"EUR", 0}, {"IRR", 0.1}};
    EXPECT_EQ(shop.currencyRates, expected);
    // What the page does not edit stays.
    EXPECT_EQ(shop.listViewMode, "grid");
    EXPECT_TRUE(shop.printer);
    EXPECT_EQ(shop.printerIp, "192.168.1.1");
    EXPECT_TRUE(shop.userTypes);
}

// The second argument of CurrencySettings::of is the currency in effect, here USD. It must not
// replace a stored main currency, or closing the page would overwrite IRR with USD.
TEST(CurrencySettings, TheMainCurrencyStartsFromTheStoredOneNotTheOneInEffect) {
    model::Shop shop;
    shop.currency = "IRR";
    shop.alternativeCurrency = "USD";
    shop.useAlternativeCurrency = true;
    shop.saleLabel2 = "";
    shop.currencyRates = model::RateMap{{"USD", 500000}, {"EUR", 1.5}};
    const CurrencySettings values = CurrencySettings::of(shop, "USD", {"a", "b", "c"});
    EXPECT_EQ(values.currency, "IRR");
    EXPECT_EQ(values.alternative, "USD");
    EXPECT_TRUE(values.useAlternative);
    EXPECT_EQ(values.saleLabel2, "");  // an emptied label stays empty
    EXPECT_EQ(values.rateTexts, QStringList({"500000", "", "", "", "1.5"}));
    values.applyTo(shop, {});
    EXPECT_EQ(shop.currency, "IRR");
}

TEST(CurrencySettings, TypedRatesAndTaxAreReadKeptInBoundsOrKeepTheStoredValue) {
    model::Shop shop;
    shop.defaultTax = 9.0;
    shop.currencyRates = model::RateMap{{"TRY", 1200}};
    CurrencySettings values = CurrencySettings::of(shop, "IRT", {});
    // Read in order: 45,000 gives 45000, abc leaves TRY at 1200, the Persian digits give 12.5, the
    // blank gives 0 and 3 stays 3.
    values.rateTexts = {"45,000", "abc", "۱۲٫۵", "", "3"};
    values.taxText = "150";
    // The tax label comes first and the rates follow, so the refused text at rate index 1 is named
    // by the label at index 2.
    auto kept = values.applyTo(shop, {"tax", "USD", "TRY", "AED", "CNY", "EUR"});
    const model::RateMap expected{{"USD", 45000}, {"TRY", 1200}, {"AED", 12.5}, {"CNY", 0}, {"EUR", 3}, {"IRR", 0.1}};
    EXPECT_EQ(shop.currencyRates, expected);
    EXPECT_EQ(shop.defaultTax, 100.0);
    // No alternative was stored, so it starts from the currency passed to of.
    EXPECT_EQ(shop.alternativeCurrency, "IRT");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, "TRY");

    values.taxText = "x";
    values.rateTexts[1] = "1300";
    kept = values.applyTo(shop, {"tax"});
    // The kept tax is the 100 written by the previous applyTo, not the 9 the values were first
    // read from.
    EXPECT_EQ(shop.defaultTax, 100.0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, "tax");
    values.taxText = "-3";
    values.applyTo(shop, {});
    EXPECT_EQ(shop.defaultTax, 0.0);
}

TEST(ShopDetails, AFreshRecordShowsItsTextsAndEmptiedTextsAreStoredEmpty) {
    model::Shop shop = shopWithOthersSet();
    // Puts back the name a new record starts with, since the helper had replaced it.
    shop.shopName = model::Shop().shopName;
    ShopDetails details = ShopDetails::of(shop);
    EXPECT_EQ(details.shopName, "نام فروشگاه");
    EXPECT_EQ(details.address, "آدرس فروشگاه");
    EXPECT_EQ(details.phoneNumber, "شماره تلفن اول");
    EXPECT_EQ(details.phoneNumber2, "شماره تلفن دوم");
    EXPECT_EQ(details.description, "توضیحات");
    EXPECT_EQ(details.shopCode, "");
    EXPECT_FALSE(details.logo);

    // Only the logo is named, so the other texts are empty when applied.
    details = ShopDetails{.logo = QString("/x/0 shop_logo.png")};
    details.applyTo(shop);
    for (const auto* field : {&shop.shopName, &shop.shopCode, &shop.phoneNumber, &shop.phoneNumber2, &shop.address,
                              &shop.description})
        EXPECT_EQ(*field, "");
    EXPECT_EQ(shop.logoPath, "/x/0 shop_logo.png");
    EXPECT_FALSE(shop.stampPath);
    EXPECT_EQ(shop.listViewMode, "grid");
    details.logo.reset();
    details.applyTo(shop);
    // A removed picture is stored as none, whereas an emptied text is stored as an empty string.
    EXPECT_FALSE(shop.logoPath);
}
