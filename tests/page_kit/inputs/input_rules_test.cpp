/*
 * Checks the rules behind the input controls by calling them directly, with no window shown:
 * amount formatting, error and length messages, field labels, the choice in a drop list and the
 * price conversion line. Amounts and conversions are tables of cases, each run through one
 * parameterized body, while the other rules have tests of their own. In the results an empty
 * optional carries meaning, such as an edit refused, no error or no line to show. Expected texts
 * are mostly Persian and depend on the process-wide locale, which is why the fixture that changes
 * it restores it.
 */
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "app/provider/user_provider.h"
#include "app/l10n/app_localizations.h"
#include "page_kit/inputs/amount_input.h"
#include "page_kit/inputs/drop_list_choice.h"
#include "page_kit/inputs/field_rules.h"
#include "page_kit/inputs/price_conversion.h"

using namespace widgets;

namespace {

// ---------------------------------------------------------------- amounts

struct AmountCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The text as it stands right after the edit, before regrouping, so its grouping marks may sit
    // in the wrong places.
    const char16_t* edited;
    // Counted in characters of the edited text, grouping marks included.
    int cursor;
    int decimals;
    // Empty when the edit must be refused.
    std::optional<EditedText> expected;
};

// Returns an optional so that it stands beside std::nullopt in the expected column.
std::optional<EditedText> shown(const char16_t* text, int cursor) {
    return EditedText{QString::fromUtf16(text), cursor};
}

class FormatAmount : public ::testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmount, GroupsDigitsKeepsTheCursorAndRefusesWhatCannotBeHeld) {
    const AmountCase& c = GetParam();
    const auto result = formatAmount(QString::fromUtf16(c.edited), c.cursor, c.decimals);
    // ASSERT stops here on a mismatch, so the lines below do not read an empty optional.
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (!result) return;
    // Compared as UTF-8 strings so that a failure prints readable text.
    EXPECT_EQ(result->text.toStdString(), c.expected->text.toStdString());
    EXPECT_EQ(result->cursor, c.expected->cursor);
}

// For regrouped amounts the cursor stays behind the same number of digits. In "1,2534" with the
// cursor at 4, three digits precede it; in "12,534" the third digit ends at 4 as well. In "1,34"
// at 2 one digit precedes it, which gives 1 in "134". When a new mark falls right at the cursor,
// the cursor stays before it: "12345" at 2 becomes "12,345" at 2, not 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatAmount,
    ::testing::Values(
        AmountCase{"empty", u"", 0, 2, shown(u"", 0)},
        AmountCase{"grouped_as_typed", u"1234", 4, 0, shown(u"1,234", 5)},
        AmountCase{"millions", u"1,000,0000", 10, 0, shown(u"10,000,000", 10)},
        AmountCase{"persian_digits", u"۱۲۳۴", 4, 0, shown(u"1,234", 5)},
        AmountCase{"arabic_indic_digits", u"١٢٣", 3, 0, shown(u"123", 3)},
        AmountCase{"arabic_decimal_separator", u"۱٫۵", 3, 2, shown(u"1.5", 3)},
        AmountCase{"two_decimals_kept", u"1234.56", 7, 2, shown(u"1,234.56", 8)},
        AmountCase{"no_decimal_mark_without_decimals", u"12.", 3, 0, std::nullopt},
        AmountCase{"third_decimal_refused", u"1.234", 5, 2, std::nullopt},
        AmountCase{"second_mark_refused", u"1.2.", 4, 2, std::nullopt},
        // Letters and signs are kept as typed, unformatted, for the field to name.
        AmountCase{"letters_kept_as_typed", u"12abc34", 5, 0, shown(u"12abc34", 5)},
        AmountCase{"an_exponent_kept_as_typed", u"1e20", 2, 0, shown(u"1e20", 2)},
        AmountCase{"pasted_blanks_and_marks_dropped", u" ۱۲٬۵۰۰ ", 8, 0, shown(u"12,500", 6)},
        AmountCase{"insert_at_front_regroups", u"91,234", 1, 0, shown(u"91,234", 1)},
        AmountCase{"insert_in_the_middle", u"1,2534", 4, 0, shown(u"12,534", 4)},
        AmountCase{"delete_shrinks_the_group", u"1,34", 2, 0, shown(u"134", 1)},
        AmountCase{"cursor_before_a_mark_stays_there", u"12345", 2, 0, shown(u"12,345", 2)},
        AmountCase{"leading_zeros_go", u"007", 3, 0, shown(u"7", 1)},
        AmountCase{"a_lone_zero_stays", u"0", 1, 0, shown(u"0", 1)},
        AmountCase{"a_point_first_gets_a_zero", u".", 1, 2, shown(u"0.", 2)},
        AmountCase{"minus_kept_as_typed", u"-5", 2, 0, shown(u"-5", 2)}),
    case_names::ByName());

// Blank text counts as nothing entered and zero as an amount, so neither is an error. A minus gets
// its own message instead of the general one for text that is no number.
TEST(AmountError, NamesWhatIsNoAmountAndPassesAnAmountOrNothing) {
    const auto& texts = app::AppLocalizations::current();
    const struct {
        const char16_t* text;
        std::optional<QString> error;
    } cases[] = {
        {u"", std::nullopt},          {u"  ", std::nullopt},
        {u"1,234", std::nullopt},     {u"۱۲٫۵", std::nullopt},
        {u"0", std::nullopt},         {u"12abc34", texts.notANumber()},
        {u"1e20", texts.notANumber()}, {u"-5000", texts.negativeNumber()},
    };
    // The text is added to the failure message because the cases of the loop share one line.
    for (const auto& c : cases) EXPECT_EQ(amountError(QString::fromUtf16(c.text)), c.error) << QString::fromUtf16(c.text).toStdString();
}

TEST(LengthNote, ShowsOnceTheLimitIsReached) {
    // The note comes with the 50th character, not with the first one too many.
    EXPECT_EQ(lengthNote(49, 50), std::nullopt);
    EXPECT_EQ(lengthNote(50, 50), QStringLiteral("حداکثر ۵۰ نویسه"));
}

class FieldMessages : public ::testing::Test {
protected:
    // Runs after a failed check too, so tests that expect Persian texts do not depend on the order
    // of the run.
    void TearDown() override { app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran)); }
};

// A field speaks the interface language in each of its messages, digits included.
TEST_F(FieldMessages, AreSaidInTheInterfaceLanguage) {
    const struct {
        const char* locale;
        const char16_t *required, *notANumber, *negative, *length;
    } languages[] = {
        {"fa_IR", u" ضروری !", u"عدد معتبر وارد نشده است", u"عدد منفی پذیرفته نیست", u"حداکثر ۵۰ نویسه"},
        {"en", u"Required!", u"Not a valid number", u"Negative numbers are not accepted", u"At most 50 characters"},
    };
    for (const auto& language : languages) {
        // Must come before the calls below, which take their words from the locale in force when
        // they are called.
        app::AppLocalizations::setLocale(QLocale(language.locale));
        // The empty braces pass no validator; the message comes from the required check alone.
        EXPECT_EQ(fieldError("", true, {}), QString::fromUtf16(language.required)) << language.locale;
        EXPECT_EQ(amountError(u"12abc34"), QString::fromUtf16(language.notANumber)) << language.locale;
        EXPECT_EQ(amountError(u"-5"), QString::fromUtf16(language.negative)) << language.locale;
        EXPECT_EQ(lengthNote(50, 50), QString::fromUtf16(language.length)) << language.locale;
    }
}

TEST(NormalizeNumberText, PersianAndArabicDigitsAndTheDecimalSeparatorBecomeAscii) {
    // Only digits and the decimal separator change; the letter and the blanks between the numbers
    // pass through.
    EXPECT_EQ(normalizeNumberText(u"۱۲٫۵ و ٣"), QString::fromUtf16(u"12.5 و 3"));
}

// ---------------------------------------------------------------- checks

TEST(FieldError, OnlyARequiredFieldIsCheckedAndTheValidatorSeesOnlyText) {
    // Counts the calls of the validator, so the test sees when it is not consulted, not only what
    // comes back.
    int asked = 0;
    const FieldValidator refuses = [&](const QString&) -> std::optional<QString> {
        ++asked;
        return QStringLiteral("bad");
    };
    EXPECT_EQ(fieldError("", false, refuses), std::nullopt);
    // A field that is not required passes even with a validator that would refuse its text.
    EXPECT_EQ(fieldError("x", false, refuses), std::nullopt);
    EXPECT_EQ(asked, 0);
    // Empty text is settled by the required check before the validator gets a turn, so the count
    // stays at 0.
    EXPECT_EQ(fieldError("", true, refuses), QStringLiteral(" ضروری !"));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(fieldError("x", true, refuses), QStringLiteral("bad"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fieldError("x", true, {}), std::nullopt);
}

TEST(ShownLabel, APriceNamesTheShopCurrencyOrTheGivenOne) {
    app::UserProvider users;  // a rial shop
    using app::TextFormatter;
    EXPECT_EQ(shownLabel(QStringLiteral("قیمت"), TextFormatter::price, std::nullopt, &users),
              QStringLiteral("قیمت (﷼)"));
    // A currency given by the caller goes before the one of the shop.
    EXPECT_EQ(shownLabel(QStringLiteral("قیمت"), TextFormatter::price, QStringLiteral("USD"), &users),
              QStringLiteral("قیمت ($)"));
    EXPECT_EQ(shownLabel(QStringLiteral("قیمت"), TextFormatter::number, std::nullopt, &users), QStringLiteral("قیمت"));
    // Without a label there is nothing to attach the currency to, so none is made up.
    EXPECT_EQ(shownLabel(std::nullopt, TextFormatter::price, std::nullopt, &users), std::nullopt);
    // With no provider to ask, the rial is used.
    EXPECT_EQ(shownLabel(QStringLiteral("قیمت"), TextFormatter::price, std::nullopt, nullptr),
              QStringLiteral("قیمت (﷼)"));

    model::Shop shop;
    shop.currency = "IRR";
    shop.alternativeCurrency = "EUR";
    shop.useAlternativeCurrency = true;
    // Despite its name, getData() here hands the shop to the provider. With the alternative
    // switched on, the label takes EUR instead of IRR.
    users.getData(shop);
    EXPECT_EQ(shownLabel(QStringLiteral("قیمت"), TextFormatter::price, std::nullopt, &users),
              QStringLiteral("قیمت (€)"));
}

// ---------------------------------------------------------------- drop lists

TEST(DropListChoice, AValueOutsideTheItemsShowsTheFirst) {
    // "c" is not among the items, so index 0 is taken; "b" below is found at 1.
    const DropListChoice choice({"a", "b"}, std::nullopt, "c");
    EXPECT_EQ(choice.selectedIndex(), 0);
    EXPECT_EQ(choice.shownLabel(), QStringLiteral("a"));
    EXPECT_EQ(DropListChoice({"a", "b"}, std::nullopt, "b").selectedIndex(), 1);
}

TEST(DropListChoice, LabelsByPositionAndTheValueWhereALabelIsMissing) {
    // Three items with two labels, one of them empty, cover each source of a label: the given one,
    // the value for an empty label and the value past the end of the list.
    const DropListChoice choice({"name", "price", "custom"}, QStringList{"نام", ""}, "custom");
    EXPECT_EQ(choice.label(0), QStringLiteral("نام"));
    EXPECT_EQ(choice.label(1), QStringLiteral("price"));   // an empty label
    EXPECT_EQ(choice.label(2), QStringLiteral("custom"));  // beyond a short list
    EXPECT_EQ(choice.shownLabel(), QStringLiteral("custom"));
}

TEST(DropListChoice, NoItemsSelectNothing) {
    // The value matches a label here, but only items can be selected.
    const DropListChoice choice({}, QStringList{"x"}, "x");
    EXPECT_EQ(choice.selectedIndex(), std::nullopt);
    EXPECT_EQ(choice.shownLabel(), std::nullopt);
}

// ---------------------------------------------------------------- price field

TEST(PriceDecimalDigits, NoneForRialsAndTomans) {
    EXPECT_EQ(priceDecimalDigits("IRR"), 0);
    EXPECT_EQ(priceDecimalDigits("IRT"), 0);
    EXPECT_EQ(priceDecimalDigits("USD"), 2);
    EXPECT_EQ(priceDecimalDigits("EUR"), 2);
}

struct ConversionCase {
    const char* name;
    std::string main;
    std::string alternative;
    bool useAlternative;
    // An empty optional means the shop has no rates at all, which differs from a map that lacks
    // its currency.
    std::optional<model::RateMap> rates;
    const char16_t* typed;
    // Empty when no line is to be shown, as opposed to a line that says zero.
    std::optional<QString> expected;
};

class ConversionLine : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionLine, ShowsTheAmountInTheAlternativeCurrencyOnlyWhileItDiffers) {
    const ConversionCase& c = GetParam();
    model::Shop shop;
    shop.currency = c.main;
    shop.alternativeCurrency = c.alternative;
    shop.useAlternativeCurrency = c.useAlternative;
    shop.currencyRates = c.rates;
    app::UserProvider users;
    // The shop is filled completely first, then handed over, and only then is the line asked for.
    users.getData(shop);
    EXPECT_EQ(conversionLine(users, QString::fromUtf16(c.typed)), c.expected);
}

// Keyed by the shop's main currency, with the factor to the alternative one: 1,000,000 × 0.1 =
// 100,000.
const model::RateMap kRialRate{{"IRR", 0.1}};

// No line appears when the shop already works in the alternative currency, when both currencies
// are the same or when there are no rates. A map without the main currency still gives a line,
// with zero as the amount. Empty text and a lone point count as zero, so the line stays while the
// user has typed nothing usable.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionLine,
    ::testing::Values(
        ConversionCase{"rials_to_tomans", "IRR", "IRT", false, kRialRate, u"1,000,000",
                       QStringLiteral("۱۰۰,۰۰۰ تومان")},
        ConversionCase{"persian_digits_typed", "IRR", "IRT", false, kRialRate, u"۱۰,۰۰۰", QStringLiteral("۱,۰۰۰ تومان")},
        ConversionCase{"switched_to_the_alternative", "IRR", "IRT", true, kRialRate, u"1,000,000", std::nullopt},
        ConversionCase{"same_currency", "USD", "USD", false, model::RateMap{{"USD", 1.0}}, u"5", std::nullopt},
        ConversionCase{"no_rate_for_the_currency", "IRR", "IRT", false, model::RateMap{{"USD", 2.0}}, u"1,000",
                       QStringLiteral("۰ تومان")},
        ConversionCase{"no_rates_at_all", "IRR", "IRT", false, std::nullopt, u"1,000", std::nullopt},
        ConversionCase{"empty_text_is_zero", "IRR", "IRT", false, kRialRate, u"", QStringLiteral("۰ تومان")},
        ConversionCase{"a_lone_point_is_zero", "USD", "IRT", false, model::RateMap{{"USD", 600000.0}}, u".",
                       QStringLiteral("۰ تومان")}),
    case_names::ByName());

}  // namespace
