/*
 * Checks the Persian and English texts, the switch between them and the languages offered. The
 * table macros are expanded into arrays of names and member function pointers, which the tests
 * call on one constant object per language; checks over the whole table and exact comparisons of
 * chosen texts then work on the same two objects. The active language is shared by the whole run,
 * so the test that switches it uses a fixture that sets it back.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <stdexcept>
#include <vector>

#include "app/l10n/app_localizations.h"
#include "app/l10n/supported_locales.h"
#include "support/half_space.h"

using namespace app;

namespace {

// The name is for failure messages. The pointer is bound to no language: called on kFa or kEn, it
// gives that language's text.
struct Entry {
    const char* name;
    TextEntry text;
};

// Made from the same table as the text classes, so a new entry is checked here
// without touching this test.
#define TARVO_TEST_ENTRY(name, ...) Entry{#name, &AppLocalizations::name},
// Each row's name is used twice, as a string and as a member of AppLocalizations; the `...` takes
// up whatever else the row carries.
const std::vector<Entry> kEntries{TARVO_TEXT_TABLE(TARVO_TEST_ENTRY)};
#undef TARVO_TEST_ENTRY

using BuiltText = QString (AppLocalizations::*)(const QString&) const;
// These texts take a word as their argument, so their pointers have another type and need a list
// of their own.
#define TARVO_TEST_BUILT(name, ...) std::pair<const char*, BuiltText>{#name, &AppLocalizations::name},
const std::vector<std::pair<const char*, BuiltText>> kBuiltTexts{TARVO_BUILT_TEXT_TABLE(TARVO_TEST_BUILT)};
#undef TARVO_TEST_BUILT

const AppLocalizationsFa kFa;
const AppLocalizationsEn kEn;

// One letter is enough, so a Persian text may hold Latin words too. A digit such as ۲ is no letter
// and does not count.
bool hasArabicScriptLetter(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter()) return true;
    return false;
}

// True for an empty text as well, so emptiness has to be checked separately.
bool isAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0x7F) return false;
    return true;
}

// Leaves the run in Persian, as it starts.
class ActiveLanguageTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops while English is active does not
    // change what later tests read.
    void TearDown() override { AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran)); }
};

}  // namespace

TEST(TextTable, EveryEntryHasAPersianAndAnEnglishText) {
    for (const Entry& entry : kEntries) {
        const QString fa = (kFa.*entry.text)();
        const QString en = (kEn.*entry.text)();
        EXPECT_FALSE(fa.isEmpty()) << entry.name;
        EXPECT_FALSE(en.isEmpty()) << entry.name;
        EXPECT_TRUE(hasArabicScriptLetter(fa)) << entry.name << " Persian form is not Persian";
        EXPECT_TRUE(isAscii(en)) << entry.name << " English form is not English";
    }
}

// One word may carry two meanings in one language ("فروشنده" is both a
// supplier and the seller's user type), told apart by the other; an entry
// the same in both is a copy of another.
TEST(TextTable, EntriesAreUniqueInEachLanguagePair) {
    QSet<std::pair<QString, QString>> pairs;
    for (const Entry& entry : kEntries) {
        const std::pair text{(kFa.*entry.text)(), (kEn.*entry.text)()};
        EXPECT_FALSE(pairs.contains(text)) << entry.name;
        pairs.insert(text);
    }
}

// Exact comparisons catch what the checks over the table cannot: a wrong word in the right script.
TEST(TextTable, NamedEntriesAndJoinedWords) {
    EXPECT_EQ(kEn.description(), "Description");
    EXPECT_EQ(kFa.description(), u"توضیحات");
    EXPECT_EQ(kEn.modifiedDate(), "modified Date");
    EXPECT_EQ(kFa.modifiedDate(), u"تاریخ آخرین ویرایش");
    EXPECT_EQ(kEn.customer(), "Customer");
    EXPECT_EQ(kFa.customer(), u"مشتری");
    EXPECT_EQ(kEn.wareName(), "Ware name");
    EXPECT_EQ(kFa.wareName(), u"نام کالا");

    // Parts of one word are joined by a zero-width non-joiner, not run together.
    EXPECT_EQ(kFa.backup(), u"پشتیبان\u200Cگیری");
    EXPECT_EQ(kFa.selectedItems(), u"آیتم\u200Cهای انتخاب\u200Cشده");
    EXPECT_EQ(kFa.applyChangesQuestion(), u"آیا مطمئن هستید که می\u200Cخواهید تغییرات را اعمال کنید؟");
    EXPECT_EQ(kFa.millimeter(), u"میلی\u200Cمتر");
    EXPECT_EQ(kFa.catalog2(), u"کاتالوگ ۲");
}

// Plurals and verb prefixes are joined by a half-space in every Persian text.
TEST(PersianTexts, KeepTheirHalfSpaces) {
    // The checker itself: what it must find and what it must leave.
    const std::vector<std::pair<QString, bool>> samples{
        {"فاکتور ها", true},  {"مشتری های ثبت شده", true}, {"شما می توانید", true}, {"نمی شود", true},
        {"میلی\u200C متر", true}, {"فاکتورها", false},   {"مشتری\u200Cهای ثبت", false},
        {"می\u200Cتوانید", false},  {"سیمی سبز", false},
    };
    // Comes first because a checker that finds nothing would let the loops below pass for any
    // text. The samples differ in small ways: می before a plain space is a fault, before U+200C it
    // is not, and in "سیمی سبز" the same two letters merely end a word. A joiner followed by a
    // space is still a fault.
    for (const auto& [text, faulty] : samples) EXPECT_EQ(!halfSpaceFaults(text).isEmpty(), faulty) << text.toStdString();

    for (const Entry& entry : kEntries)
        EXPECT_EQ(halfSpaceFaults((kFa.*entry.text)()), QStringList()) << entry.name;
    // Checked with a real word put in, since a fault can also arise where the word meets the fixed
    // part.
    for (const auto& [name, text] : kBuiltTexts)
        EXPECT_EQ(halfSpaceFaults((kFa.*text)(kFa.ware())), QStringList()) << name;
}

TEST(BuiltTexts, PlaceTheWordBetweenTheirFixedParts) {
    EXPECT_EQ(kFa.deleteQuestion(kFa.ware()), u"آیا مطمئن هستید که می\u200Cخواهید کالا را حذف کنید؟");
    EXPECT_EQ(kEn.deleteQuestion(kEn.ware()), "Are you sure you want to delete ware?");
    // The suffix belongs to the fixed part and follows the word at once, by U+200C and without a
    // space.
    EXPECT_EQ(kFa.noneFound("اطلاعیه"), u"هیچ اطلاعیه\u200Cای یافت نشد");
    EXPECT_EQ(kEn.noneFound("Notifications"), "No Notifications Found");
    EXPECT_EQ(kFa.addItem(kFa.category()), u"افزودن دسته\u200Cبندی");
    EXPECT_EQ(kEn.addItem("Category"), "Add Category");
    EXPECT_EQ(kFa.repeated(kFa.category()), u"تکراری دسته\u200Cبندی");
    EXPECT_EQ(kEn.repeated("Category"), "Repeated Category");

    for (const auto& [name, built] : kBuiltTexts) {
        // Getting "W" back alone would mean that the text around the word is missing.
        EXPECT_NE((kFa.*built)("W"), "W") << name;
        EXPECT_NE((kEn.*built)("W"), "W") << name;
    }
}

TEST(SupportedLanguages, EnglishAndPersianWhateverTheCountry) {
    // The country plays no part: en_GB and fa_AF pass just as en and fa do. Arabic is refused
    // although it shares its script with Persian.
    const struct {
        const char* code;
        bool supported;
    } cases[] = {
        {"en", true}, {"en_GB", true}, {"fa", true}, {"fa_AF", true}, {"fas", true},
        {"de", false}, {"ar", false}, {"iw", false}, {"in", false}, {"he", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AppLocalizations::isSupported(QLocale(c.code)), c.supported) << c.code;
}

TEST(SupportedLanguages, LookupGivesTheClassOfTheLanguageOrNamesTheLocale) {
    EXPECT_EQ(AppLocalizations::lookup(QLocale("en_US")).language(), QLocale::English);
    EXPECT_EQ(AppLocalizations::lookup(QLocale("fa_IR")).language(), QLocale::Persian);
    // Caught by hand, not with EXPECT_THROW, because the message is checked as well: it must name
    // the refused locale.
    try {
        AppLocalizations::lookup(QLocale("de_DE"));
        FAIL() << "German has no texts";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("de_DE"), std::string::npos) << e.what();
    }
}

TEST_F(ActiveLanguageTest, StartsInPersianAndSwitchesOnlyToASupportedLanguage) {
    // Holds in any order of tests only while each test that switches the language puts Persian
    // back.
    EXPECT_EQ(AppLocalizations::current().language(), QLocale::Persian);
    EXPECT_EQ(AppLocalizations::currentLocale().territory(), QLocale::Iran);
    EXPECT_EQ(AppLocalizations::current().save(), u"ذخیره");

    AppLocalizations::setLocale(QLocale("en"));
    EXPECT_EQ(AppLocalizations::current().save(), "Save");

    EXPECT_THROW(AppLocalizations::setLocale(QLocale("de")), std::invalid_argument);
    // The refused switch must leave both the texts and the locale as they were, in English.
    EXPECT_EQ(AppLocalizations::current().save(), "Save");
    EXPECT_EQ(AppLocalizations::currentLocale().language(), QLocale::English);
}

TEST(L10N, ListsTheSupportedLocalesAndTheOfferedLanguagesInOrder) {
    // Order matters, as the lists are compared element by element. An empty second part is a
    // locale without a country.
    const QList<LocaleCode> expected{
        {"en", ""}, {"fa", "IR"}, {"es", ""}, {"fr", ""}, {"de", ""}, {"it", ""},
        {"zh", "CN"}, {"zh", "TW"}, {"ja", ""}, {"ko", ""}, {"ar", ""}, {"ru", ""},
        {"hi", ""}, {"pt", "BR"}, {"pt", "PT"}, {"tr", ""}, {"id", ""}, {"th", ""},
        {"vi", ""}, {"ms", ""}, {"he", ""}, {"nl", ""}, {"sv", ""}, {"pl", ""},
    };
    EXPECT_EQ(L10N::all(), expected);
    // A code that QLocale does not know would become the C locale and come back as a different
    // code.
    for (const LocaleCode& code : L10N::all())
        EXPECT_EQ(QLocale::languageToCode(code.toLocale().language()), code.language) << code.language.toStdString();
    // Counted from 0, entry 7 is the second zh; only the territory tells it from entry 6.
    EXPECT_EQ(L10N::all()[7].toLocale().territory(), QLocale::Taiwan);

    // An ASSERT, so that a shorter list ends the test before the indexes below run past its end.
    ASSERT_EQ(L10N::languages().size(), 2);
    EXPECT_EQ(L10N::languages()[0].code, "fa");
    EXPECT_EQ(L10N::languages()[0].name, u"فارسی");
    EXPECT_EQ(L10N::languages()[1].code, "en");
    EXPECT_EQ(L10N::languages()[1].name, "English");
    // A language offered without texts could not be chosen, as setLocale throws for it.
    for (const LanguageChoice& choice : L10N::languages())
        EXPECT_TRUE(AppLocalizations::isSupported(QLocale(choice.code))) << choice.code.toStdString();
}
