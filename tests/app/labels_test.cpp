/*
 * Checks the texts that users see for stored keys: labels, units, payment methods, currency
 * symbols and digits, in Persian and English. Most tests are tables of input and expected text
 * walked by one loop, with the language passed in explicitly so that the result does not hang on
 * the active locale. FollowTheActiveLanguageByDefault is different: it switches the application's
 * locale and leaves it Persian when it ends. The tables also pin down what unknown, empty or
 * differently cased keys give, which differs from one lookup to the next.
 */
#include <gtest/gtest.h>

#include "app/constants/print_templates.h"
#include "app/currency_services.h"
#include "app/l10n/labels.h"
#include "app/l10n/pay_method.h"
#include "app/l10n/shown_digits.h"
#include "app/l10n/toolkit_translations.h"

using namespace app;

namespace {

using LabelFunction = QString (*)(const QString&, const AppLocalizations&);

// A row carries the function to call, so one loop can cover several label tables; table only names
// the row when a check fails.
struct LabelCase {
    const char* table;
    LabelFunction label;
    QString key;
    QString persian;
    QString english;
};

// Passed explicitly to the lookups, so these checks hold whichever language is active.
const AppLocalizationsFa kPersian;
const AppLocalizationsEn kEnglish;

}  // namespace

// Each group holds known keys and, where there is a fallback, a key that reaches it. Currencies
// fall back to Rial (GBP, a null key), sort orders to the modified date (serial), print types to
// Custom, bill types to Cost and ledger types to Customer. Keys match by case: usd gives Rial
// though USD gives Dollar, and Simple gives Custom. Print frames differ, since an unknown p100mm
// comes back as its own key.
TEST(LabelTables, GiveTheLabelOfTheKeyOrOfTheFallBackInBothLanguages) {
    const LabelCase cases[] = {
        {"currency", currencyTranslate, "IRR", "ریال", "Rial"},
        {"currency", currencyTranslate, "IRT", "تومان", "Toman"},
        {"currency", currencyTranslate, "USD", "دلار", "Dollar"},
        {"currency", currencyTranslate, "TRY", "لیر", "Lira"},
        {"currency", currencyTranslate, "AED", "درهم", "Dirham"},
        {"currency", currencyTranslate, "CNY", "یوان", "Yuan"},
        {"currency", currencyTranslate, "EUR", "یورو", "Euro"},
        {"currency", currencyTranslate, "GBP", "ریال", "Rial"},
        {"currency", currencyTranslate, "usd", "ریال", "Rial"},
        {"currency", currencyTranslate, QString(), "ریال", "Rial"},

        {"sort", sortTranslate, "name", "نام", "Name"},
        {"sort", sortTranslate, "createdDate", "تاریخ ایجاد", "Created Date"},
        {"sort", sortTranslate, "modifiedDate", "تاریخ آخرین ویرایش", "modified Date"},
        {"sort", sortTranslate, "quantity", "مقدار", "Quantity"},
        {"sort", sortTranslate, "price", "قیمت", "Price"},
        {"sort", sortTranslate, "custom", "سفارشی", "Custom"},
        {"sort", sortTranslate, "serial", "تاریخ آخرین ویرایش", "modified Date"},
        {"sort", sortTranslate, QString(), "تاریخ آخرین ویرایش", "modified Date"},

        {"print type", printTypeTranslate, "custom", "سفارشی", "Custom"},
        {"print type", printTypeTranslate, "ticket", "اتیکت", "Ticket"},
        {"print type", printTypeTranslate, "catalog", "کاتالوگ", "Catalog"},
        {"print type", printTypeTranslate, "catalog2", "کاتالوگ ۲", "Catalog2"},
        {"print type", printTypeTranslate, "simple", "ساده", "Simple"},
        {"print type", printTypeTranslate, "Simple", "سفارشی", "Custom"},

        {"bill type", billTypeTranslate, "cost", "خرید", "Cost"},
        {"bill type", billTypeTranslate, "sale", "فروش", "Sale"},
        {"bill type", billTypeTranslate, "", "خرید", "Cost"},

        {"ledger type", ledgerTypeTranslate, "customer", "مشتری", "Customer"},
        {"ledger type", ledgerTypeTranslate, "supplier", "فروشنده", "Supplier"},
        {"ledger type", ledgerTypeTranslate, "seller", "مشتری", "Customer"},

        {"print frame", printTemplateTranslate, "p80mm", "رول ۸۰ میلی\u200Cمتر", "80 mm roll"},
        {"print frame", printTemplateTranslate, "p57mm", "رول ۵۷ میلی\u200Cمتر", "57 mm roll"},
        {"print frame", printTemplateTranslate, "pA4", "کاغذ A4", "A4 sheet"},
        {"print frame", printTemplateTranslate, "p100mm", "p100mm", "p100mm"},
    };
    for (const LabelCase& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed
        // table and key tell which row it was.
        EXPECT_EQ(c.label(c.key, kPersian), c.persian) << c.table << " " << c.key.toStdString();
        EXPECT_EQ(c.label(c.key, kEnglish), c.english) << c.table << " " << c.key.toStdString();
    }
}

// Every frame the settings and print pages offer has a name of its own.
TEST(LabelTables, EveryInvoiceFrameHasAName) {
    // The names come in the order of printTemplateList(), so index i means the same frame in both
    // lists.
    const QStringList names = printTemplateNames(kEnglish);
    // Stops the test here on a mismatch, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(names.size(), printTemplateList().size());
    EXPECT_EQ(names.front(), "80 mm roll");
    // A frame without a label gives back its own key, as p100mm does in the table above, so a name
    // equal to the key means a new frame was added without a label.
    for (int i = 0; i < names.size(); ++i) EXPECT_NE(names[i], printTemplateList()[i]) << names[i].toStdString();
}

// Older records hold a Persian label where newer ones hold a key, so the lookup must accept both,
// including shortened forms and spellings with a space or a zero-width non-joiner in a different
// place. Such a label is still translated: the old short form of megabyte gives the full Persian
// word or "megabyte". Anything else, Meter with a capital included, counts as pieces.
TEST(LabelTables, UnitsAreFoundByKeyThenByOlderLabelThenArePieces) {
    const LabelCase cases[] = {
        {"unit", unitTranslate, "piece", "عدد", "piece"},
        {"unit", unitTranslate, "meter", "متر", "meter"},
        {"unit", unitTranslate, "kilogram", "کیلوگرم", "kilogram"},
        {"unit", unitTranslate, "square_meter", "متر مربع", "square meter"},
        {"unit", unitTranslate, "cubic_meter", "متر مکعب", "cubic meter"},
        {"unit", unitTranslate, "liter", "لیتر", "liter"},
        {"unit", unitTranslate, "gram", "گرم", "gram"},
        {"unit", unitTranslate, "branch", "شاخه", "branch"},
        {"unit", unitTranslate, "pack", "بسته", "pack"},
        {"unit", unitTranslate, "bundle", "دسته", "bundle"},
        {"unit", unitTranslate, "megabyte", "مگابایت", "megabyte"},
        {"unit", unitTranslate, "gigabyte", "گیگابایت", "gigabyte"},
        {"unit", unitTranslate, "shell", "شل", "shell"},
        {"unit", unitTranslate, "pair", "جفت", "pair"},
        {"unit", unitTranslate, "millimeter", "میلی\u200Cمتر", "millimeter"},
        // Older records
        {"unit", unitTranslate, "عدد", "عدد", "piece"},
        {"unit", unitTranslate, "متر مربع", "متر مربع", "square meter"},
        {"unit", unitTranslate, "مگ", "مگابایت", "megabyte"},
        {"unit", unitTranslate, "گیگ", "گیگابایت", "gigabyte"},
        {"unit", unitTranslate, "میلی متر", "میلی\u200Cمتر", "millimeter"},
        {"unit", unitTranslate, "کیلو گرم", "کیلوگرم", "kilogram"},
        {"unit", unitTranslate, "میلی\u200C متر", "میلی\u200Cمتر", "millimeter"},
        // Unknown
        {"unit", unitTranslate, "box", "عدد", "piece"},
        {"unit", unitTranslate, "Meter", "عدد", "piece"},
        {"unit", unitTranslate, QString(), "عدد", "piece"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(c.label(c.key, kPersian), c.persian) << c.key.toStdString();
        EXPECT_EQ(c.label(c.key, kEnglish), c.english) << c.key.toStdString();
    }
}

TEST(LabelTables, FollowTheActiveLanguageByDefault) {
    // The locale belongs to the whole process and is not restored, so later tests that leave the
    // language out see Persian.
    AppLocalizations::setLocale(QLocale("en"));
    EXPECT_EQ(unitTranslate("square_meter"), "square meter");
    // A locale with a region still selects Persian.
    AppLocalizations::setLocale(QLocale("fa_IR"));
    EXPECT_EQ(unitTranslate("square_meter"), u"متر مربع");
}

// Unlike the label tables, these conversions have no fallback: both directions must undo each
// other for the listed pairs, and other input gives an empty string. The key other is its own
// label.
TEST(PayMethod, ConvertsExactlyBetweenKeysAndPersianLabels) {
    const struct {
        const char* label;
        const char* key;
    } pairs[] = {
        {"نقدی", "cash"}, {"کارت\u200Cخوان", "atm"}, {"تخفیف", "discount"},
        {"چک", "cheque"}, {"به کارت", "card"},        {"other", "other"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(PayMethod::pToE(p.label), p.key);
        EXPECT_EQ(PayMethod::eToP(p.key), p.label);
    }
    // Near misses: wrong case, a trailing space and a Persian word one letter short of the cash
    // label must not match, in either direction.
    for (const char* unknown : {"bank", "Cash", "cash ", "", "نقد"}) {
        EXPECT_EQ(PayMethod::eToP(unknown), "") << unknown;
        EXPECT_EQ(PayMethod::pToE(unknown), "") << unknown;
    }
}

// Symbol and name are looked up separately and can disagree. The code usd finds the symbol $ but
// no name, so with the name it gives "Rial $"; GBP has a symbol but no name and gives "Rial £". An
// unknown XYZ stands in for its own symbol. The symbol of IRT is the Persian word itself, which is
// why the Persian form shows it twice.
TEST(CurrencyServices, GivesTheSymbolAndOptionallyTheName) {
    const struct {
        const char* code;
        CurrencyFormat format;
        QString persian;
        QString english;
    } cases[] = {
        {"USD", CurrencyFormat::symbolOnly, "$", "$"},
        {"usd", CurrencyFormat::symbolOnly, "$", "$"},
        {"EUR", CurrencyFormat::symbolOnly, "€", "€"},
        {"GBP", CurrencyFormat::symbolOnly, "£", "£"},
        {"TRY", CurrencyFormat::symbolOnly, "₺", "₺"},
        {"AED", CurrencyFormat::symbolOnly, "د.إ", "د.إ"},
        {"CNY", CurrencyFormat::symbolOnly, "¥", "¥"},
        {"IRR", CurrencyFormat::symbolOnly, "﷼", "﷼"},
        {"XYZ", CurrencyFormat::symbolOnly, "XYZ", "XYZ"},
        {"IRT", CurrencyFormat::nameAndSymbol, "تومان تومان", "Toman تومان"},
        {"USD", CurrencyFormat::nameAndSymbol, "دلار $", "Dollar $"},
        {"GBP", CurrencyFormat::nameAndSymbol, "ریال £", "Rial £"},
        {"usd", CurrencyFormat::nameAndSymbol, "ریال $", "Rial $"},
        {"XYZ", CurrencyFormat::nameAndSymbol, "ریال XYZ", "Rial XYZ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrencyServices::getCurrency(c.code, c.format, kPersian), c.persian) << c.code;
        EXPECT_EQ(CurrencyServices::getCurrency(c.code, c.format, kEnglish), c.english) << c.code;
    }
    // With format and language left out only the symbol is given, so the locale left by an earlier
    // test makes no difference here.
    EXPECT_EQ(CurrencyServices::getCurrency("EUR"), "€");
}

// Persian pages write Persian digits, English pages ASCII digits, whichever
// script a number came in.
TEST(ShownDigits, FollowTheLanguage) {
    struct Case {
        QString text, persian, english;
    };
    // The Persian decimal separator is turned along with the digits, so ۱٫۵ becomes 1.5, while the
    // ASCII thousands comma and a full stop that ends the text stay as they are.
    const Case cases[] = {
        {"Wares: 10", "Wares: ۱۰", "Wares: 10"},
        {"۸۵۰,۰۰۰", "۸۵۰,۰۰۰", "850,000"},
        {"۱٫۵ kg.", "۱٫۵ kg.", "1.5 kg."},
        {"no digits.", "no digits.", "no digits."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownDigits(c.text, kPersian), c.persian) << c.text.toStdString();
        EXPECT_EQ(shownDigits(c.text, kEnglish), c.english) << c.text.toStdString();
    }
}

// Without Qt's Persian translation installed, Qt's texts stay English and
// nothing fails; English needs none.
TEST(ToolkitTranslations, CopeWithoutQtsPersianTexts) {
    // The folder does not exist, so the Persian texts cannot be loaded even on a machine that has
    // them, and the result is false without an error being thrown.
    EXPECT_FALSE(followToolkitLanguage(QLocale(QLocale::Persian), "/nonexistent-translations"));
    EXPECT_TRUE(followToolkitLanguage(QLocale(QLocale::English)));
}

// Beside an English price an Arabic-script symbol gives way to the
// currency's name; Latin symbols and Persian pages keep the symbol.
TEST(CurrencyServices, ShowsNoArabicScriptSymbolOnEnglishPages) {
    // getCurrency with symbolOnly still gives ﷼ for IRR in English; only shownSymbol swaps it for
    // the name.
    EXPECT_EQ(CurrencyServices::shownSymbol("IRR", kEnglish), "Rial");
    EXPECT_EQ(CurrencyServices::shownSymbol("IRT", kEnglish), "Toman");
    EXPECT_EQ(CurrencyServices::shownSymbol("AED", kEnglish), "Dirham");
    EXPECT_EQ(CurrencyServices::shownSymbol("USD", kEnglish), "$");
    EXPECT_EQ(CurrencyServices::shownSymbol("IRR", kPersian), QString::fromUtf8("﷼"));
}
