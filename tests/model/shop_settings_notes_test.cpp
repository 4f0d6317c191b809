/*
 * Checks that shop, print-settings, note, notice and error-entry records keep their values, field
 * numbers and JSON shape through storage and export. Builder functions supply filled and sparse
 * records; the tests encode them to bytes, take the bytes apart into numbered fields, or change
 * fields and rebuild the form by hand to imitate older or damaged data. Many tests run tables of
 * named cases, so a failure tells which case broke. Expected byte forms and JSON texts are written
 * out literally, so a change to a field number, default or key order shows up here and must be
 * weighed against data already stored.
 */
#include <gtest/gtest.h>
#include <QSysInfo>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "account_fixtures.h"
#include "model/bug.h"
#include "model/device.h"
#include "model/note_dorv.h"
#include "model/notice.h"
#include "model/print_settings.h"
#include "model/record_error.h"
#include "model/shop.h"
#include "stored_fields.h"

using namespace model;
using stored_form::Fields;

namespace {

using fixtures::kDate;
using fixtures::kLater;

// Becomes the nested record in field 19 of the full shop, so the shop's round trip also covers
// writing and reading a record inside a record.
User signedInOperator() {
    User u;
    u.name = "مینا";
    u.userName = "mina";
    u.password = "1234";
    u.userType = "seller";
    u.createDate = kDate;
    u.modifiedDate = kLater;
    u.userId = "u-1";
    return u;
}

// Mixes text, empty text, none and a flag in one map, so a reader that turned none into empty
// text, or the reverse, would change the bytes. Only the url varies, which lets the two printers
// of a shop be told apart.
dorv::Map printerMap(const std::string& url) {
    return {{"url", url},   {"name", nullptr},     {"model", "TM-T20"}, {"location", nullptr},
            {"comment", ""}, {"default", true}, {"available", nullptr}};
}

// Gives each optional field a value, and gives neighbouring fields of the same type different
// ones, so two swapped fields can't cancel out. The currency test also depends on these values:
// the ones it passes to copyWith must all differ from those set here.
Shop fullShop() {
    Shop s;
    s.shopName = "فروشگاه";
    s.address = "تهران";
    s.phoneNumber = "021";
    s.phoneNumber2 = "0912";
    s.description = "d";
    s.logoPath = "/l.png";
    s.signaturePath = "/s.png";
    s.stampPath = "/st.png";
    s.shopCode = "42";
    s.currency = "USD";
    s.defaultTax = 9.0;
    s.spareNumber11 = 11;
    s.printer = printerMap("ipp://a");
    s.printer2 = printerMap("ipp://b");
    s.printerIp = "10.0.0.1";
    s.printerIp2 = "10.0.0.2";
    s.printTemplate = "p80mm";
    s.spareText17 = "17";
    s.fontFamily = "Vazirmatn";
    s.activeUser = signedInOperator();
    s.appMode = "waiter";
    s.spareNumber22 = 22;
    s.spareText23 = "23";
    s.spareText24 = "24";
    s.backupDirectory = "/backups";
    // The isPrivate entry is the integer 0, not a flag. Snippets are free-form maps, so the number
    // has to come back as a number.
    s.descriptions = std::vector<dorv::Map>{{{"id", "public"}, {"value", "نقد"}, {"isPrivate", 0}}};
    s.spareFlags28 = FlagMap{{"a", true}, {"b", false}};
    s.listViewMode = "grid";
    s.currencyRates = RateMap{{"USD", 60000.0}, {"IRR", 0.1}};
    s.printFont = "nazli";
    s.useAlternativeCurrency = true;
    s.imageQuality = 80;
    s.maxImageWidth = 1024;
    s.spareText35 = "35";
    s.userTypes = std::vector<dorv::Map>{{{"name", "seller"}, {"routes", dorv::StringList{"deleteBill"}}}};
    s.spareDate37 = kDate;
    s.saleLabel1 = "خرده";
    s.saleLabel2 = "عمده";
    s.saleLabel3 = "همکار";
    s.appLanguage = "en";
    s.alternativeCurrency = "USD";
    s.textDirection = "ltr";
    return s;
}

// Every field that may be none is none.
Shop sparseShop() {
    Shop s;
    s.printerIp.reset();
    s.descriptions.reset();
    return s;
}

// Each flag, including those of the column map, is the opposite of the constructor's default: sale
// is on by default and off here, the other six columns the reverse. A reader that skipped a flag
// and left its default in place would therefore be caught.
PrintSettings fullPrintSettings() {
    PrintSettings p;
    p.showMap = FlagMap{{"serial", true}, {"des", true}, {"cost", true}, {"sale", false},
                        {"sale2", true}, {"sale3", true}, {"count", true}};
    p.showHeader = false;
    p.showFooter = false;
    p.separateGroups = false;
    p.printType = "catalog";
    p.pageOrientation = "افقی";
    p.pdfFont = "nazli";
    p.textScale = 1.25;
    p.headerTextBright = true;
    p.tableBorderColor = 0xFF112233;
    p.tableBackgroundColor = 0xFFFFFFFF;
    p.backgroundImagePath = "/bg.png";
    p.useBrightText = true;
    p.headerImagePath = "/h.png";
    // The keys 0 and 3 leave a gap on purpose of the type: widths are keyed by column index, not
    // held as a dense list, and the gap must survive the round trip.
    p.columnWidths = IndexedReals{{0, 40.0}, {3, 12.5}};
    p.sortItem = "name";
    p.watermarkImagePath = "/w.png";
    p.alternateRowColor = 0xFF00FF00;
    p.showCurrentDate = true;
    p.showHeaderBorder = false;
    p.fileName = "wares";
    p.coverPagePath = "/c.png";
    p.separatePagesForGroups = true;
    p.pageSize = "A5";
    p.containerWidth = 120.0;
    p.containerHeight = 80.5;
    p.isCircle = true;
    p.itemBackgroundColor = 0xFF0000FF;
    p.spareFlag28 = false;
    return p;
}

PrintSettings sparsePrintSettings() {
    PrintSettings p;
    // These six start with a value in a new record (fields 17, 18, 19, 22, 26 and 28), so none has
    // to be set by hand. The remaining fields that may be none start that way.
    p.alternateRowColor.reset();
    p.showCurrentDate.reset();
    p.showHeaderBorder.reset();
    p.separatePagesForGroups.reset();
    p.isCircle.reset();
    p.spareFlag28.reset();
    return p;
}

NoteDorv fullNote() {
    NoteDorv n;
    n.title = "خرید";
    n.subTitle = "شیر و نان";
    // The two dates are different, so exchanging deadline and registration date in a reader or
    // writer would show.
    n.deadline = kLater;
    n.registrationDate = kDate;
    n.noteId = "n-1";
    n.isDone = true;
    return n;
}

Notice fullNotice() {
    Notice n;
    n.title = "نسخه تازه";
    n.content = "متن";
    n.link = "https://example.com";
    n.linkTitle = "بیشتر";
    n.image = "https://example.com/a.png";
    n.noticeDate = kDate;
    // One flag clear and the other set, so that mixing up seen and important is noticed.
    n.seen = false;
    n.important = true;
    n.noticeId = "7";
    return n;
}

Notice sparseNotice() {
    Notice n;
    // With no date the JSON text holds null, which the JSON reader replaces by the current time.
    // That is why this record is round-tripped with the sparse flag.
    n.noticeDate.reset();
    return n;
}

Bug fullBug() {
    Bug b;
    b.title = "WareScreen.save";
    b.errorText = "disk full";
    b.count = 3;
    b.directory = "/addWareScreen";
    b.bugDate = kDate;
    b.bugId = "b-1";
    b.stacktrace = "#0 main";
    b.device = "pc";
    b.appVersion = "1.0.0";
    return b;
}

// Sets just the date and the id, without which an entry can't be written; the other values stay as
// the constructor leaves them, such as a count of 1.
Bug newBug() {
    Bug b;
    b.bugDate = kDate;
    b.bugId = "b-2";
    return b;
}

// Writes the record to its stored form and reads it back: the stored form of
// what was read is byte for byte the one written. The golden stored forms pin
// every field of the writer to its number, so equal bytes are equal values.
// Records with a JSON form go through it too; a sparse record comes back with the JSON reader's
// defaults filled in, and is stable from then on.
template <class T>
std::function<void()> roundTrips(T record, bool sparse = false) {
    // The record is captured by value because the check runs later, when the builder's temporary
    // is gone.
    return [record, sparse] {
        const auto bytes = stored_form::bytesOf(record);
        EXPECT_EQ(stored_form::bytesOf(stored_form::read<T>(bytes)), bytes) << "through the box";
        // Decided at compile time: a type without a fromMap that takes Json gets the stored-form
        // check alone, and the JSON lines are not even instantiated for it.
        if constexpr (requires { T::fromMap(Json{}); }) {
            const Json once = T::fromMap(record.toMap()).toMap();
            // A full record must equal its first pass. A sparse one can't, since the first pass
            // fills in defaults; there the second pass has to equal the first. For a notice
            // without a date, the first pass sets the current time and the second must keep that
            // same time.
            EXPECT_EQ(sparse ? T::fromMap(once).toMap() : record.toMap(), once) << "through JSON";
        }
    };
}

// Encodes each value again on its own, so that nested records, lists and maps can be compared by
// content as plain bytes, keyed by field number. Should a number occur twice, the later value
// wins.
std::map<int, std::vector<uint8_t>> encodedFields(const std::vector<uint8_t>& bytes) {
    std::map<int, std::vector<uint8_t>> out;
    for (const auto& [number, value] : stored_form::fieldsOf(bytes)) out[number] = stored_form::bytesOf(value);
    return out;
}

// Keeps the order and any repeats, so comparing the result with an ascending range also proves
// that fields are written in order and once each.
std::vector<int> numbersOf(const std::vector<uint8_t>& bytes) {
    std::vector<int> out;
    for (const auto& field : stored_form::fieldsOf(bytes)) out.push_back(field.first);
    return out;
}

// Both ends are included: from 0 to 9 without 8 gives 0 to 7 and then 9.
std::vector<int> rangeWithout(int from, int to, std::set<int> free = {}) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n)
        if (!free.count(n)) out.push_back(n);
    return out;
}

}  // namespace

TEST(SettingsRecords, EveryRecordRoundTripsThroughItsStoredAndJsonForms) {
    // Every case is a prepared function, so records of different types fit into one table.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"full shop", roundTrips(fullShop())},
        {"sparse shop", roundTrips(sparseShop())},
        {"full print settings", roundTrips(fullPrintSettings())},
        {"sparse print settings", roundTrips(sparsePrintSettings())},
        {"full note", roundTrips(fullNote())},
        {"full notice", roundTrips(fullNotice())},
        {"sparse notice", roundTrips(sparseNotice(), true)},
        {"full error entry", roundTrips(fullBug())},
        {"new error entry", roundTrips(newBug())},
    };
    for (const auto& [name, check] : cases) {
        // Adds the case name to failures raised inside the check, whose own messages only say
        // which of the two forms went wrong.
        SCOPED_TRACE(name);
        check();
    }
}

TEST(SettingsRecords, StoredFormsHoldTheirFieldNumbersAndNoFreeOnes) {
    // Numbers 21 and 26 are free in a shop, so 44 possible numbers give 42 fields. A field that is
    // none still counts as written, as the new print settings and the new error entry below show.
    // Reusing a free number would clash with older data that may still hold it.
    EXPECT_EQ(numbersOf(stored_form::bytesOf(fullShop())), rangeWithout(0, 43, {21, 26}));
    EXPECT_EQ(numbersOf(stored_form::bytesOf(PrintSettings())), rangeWithout(0, 28));
    EXPECT_EQ(numbersOf(stored_form::bytesOf(fullNote())), rangeWithout(0, 5));
    EXPECT_EQ(numbersOf(stored_form::bytesOf(fullNotice())), rangeWithout(0, 8));
    EXPECT_EQ(numbersOf(stored_form::bytesOf(newBug())), rangeWithout(0, 9, {8}));
}

TEST(SettingsRecords, NewShopIsStoredWithTheDefaults) {
    // An empty pair of braces stands for none, which is not the same as the empty text in field 8
    // or the empty list in field 27.
    const Fields expected{
        {0, "نام فروشگاه"}, {1, "آدرس فروشگاه"}, {2, "شماره تلفن اول"}, {3, "شماره تلفن دوم"}, {4, "توضیحات"},
        {5, {}}, {6, {}}, {7, {}}, {8, ""}, {9, "IRR"}, {10, 0.0}, {11, 0}, {12, {}}, {13, {}},
        {14, "192.168.1.1"}, {15, {}}, {16, {}}, {17, {}}, {18, {}}, {19, {}}, {20, {}}, {22, {}}, {23, {}},
        {24, {}}, {25, {}}, {27, dorv::List{}}, {28, {}}, {29, {}}, {30, {}}, {31, {}}, {32, {}}, {33, {}},
        {34, {}}, {35, {}}, {36, {}}, {37, {}}, {38, {}}, {39, {}}, {40, {}}, {41, {}}, {42, {}}, {43, {}},
    };
    // Compares whole byte sequences, so type id 6, the field count, the order and the value types
    // are all checked at once: a tax stored as the integer 0 instead of the real 0.0 would fail.
    EXPECT_EQ(stored_form::bytesOf(Shop()), stored_form::handMade(6, expected));
    const Shop back = stored_form::roundTrip(Shop());
    EXPECT_EQ(back.descriptions, std::vector<dorv::Map>{});
    EXPECT_EQ(back.printerIp, "192.168.1.1");
}

TEST(SettingsRecords, NewPrintSettingsAreStoredWithTheDefaults) {
    // The sale price is the one column shown by default.
    const dorv::Map columns{{"des", false},   {"cost", false},  {"sale", true},   {"sale2", false},
                            {"sale3", false}, {"count", false}, {"serial", false}};
    // Colours are cast to int64_t because a literal such as 0xFF000000 is too big for a 32-bit
    // signed int and would otherwise be unsigned.
    const Fields expected{
        {0, columns}, {1, true}, {2, true}, {3, true}, {4, "custom"}, {5, "عمودی"}, {6, "mitra"}, {7, 1.0},
        {8, false}, {9, int64_t{0xFF000000}}, {10, {}}, {11, {}}, {12, false}, {13, {}}, {14, dorv::Map{}},
        {15, {}}, {16, {}}, {17, int64_t{0xFFD0DEFF}}, {18, false}, {19, true}, {20, {}}, {21, {}}, {22, false},
        {23, {}}, {24, {}}, {25, {}}, {26, false}, {27, {}}, {28, true},
    };
    EXPECT_EQ(stored_form::bytesOf(PrintSettings()), stored_form::handMade(101, expected));
}

TEST(SettingsRecords, ShopCopyWithReplacesExactlyTheCurrencyFields) {
    // The field numbers behind the eight values of CurrencySettings. A setting added there needs
    // its number here too, or the comparison below reports it as an unwanted change.
    const std::set<int> currencyFields{9, 10, 30, 32, 38, 39, 40, 42};
    const Shop base = fullShop();
    struct Case {
        const char* name;
        Shop::CurrencySettings given;
    };
    // The values are given by position, so their order must follow the members of
    // CurrencySettings. Each must also differ from the full shop's value, because the loop below
    // expects every currency field to change: "EUR" against "USD", 10.5 against 9.0, false against
    // true.
    const std::vector<Case> cases{
        {"every value given", {"EUR", 10.5, RateMap{{"EUR", 70000.0}}, false, "a", "b", "c", "EUR"}},
        // A none given stores none, even where the record held a value.
        {"nones given", {"IRR", 0.0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shop copy = base.copyWith(c.given);
        EXPECT_FALSE(copy.isInBox());
        EXPECT_EQ(copy.currency, c.given.currency);
        EXPECT_EQ(copy.defaultTax, c.given.defaultTax);
        EXPECT_EQ(copy.currencyRates, c.given.currencyRates);
        EXPECT_EQ(copy.useAlternativeCurrency, c.given.useAlternativeCurrency);
        EXPECT_EQ(copy.saleLabel1, c.given.saleLabel1);
        EXPECT_EQ(copy.saleLabel2, c.given.saleLabel2);
        EXPECT_EQ(copy.saleLabel3, c.given.saleLabel3);
        EXPECT_EQ(copy.alternativeCurrency, c.given.alternativeCurrency);
        // Everything else, printers, operator and snippets included, is the record's own.
        const auto before = encodedFields(stored_form::bytesOf(base));
        const auto after = encodedFields(stored_form::bytesOf(copy));
        for (const auto& [number, value] : before) {
            // The else belongs to the outer if although there are no braces, because the gtest
            // macros are built to avoid the dangling-else problem.
            if (currencyFields.count(number))
                EXPECT_NE(after.at(number), value) << "field " << number;
            else
                EXPECT_EQ(after.at(number), value) << "field " << number;
        }
    }
}

TEST(SettingsRecords, OlderStoredFormsReadAsStored) {
    // The nine fields given a plain value in every form here; the reader accepts a shop with just
    // these.
    const Fields requiredShopFields{{0, "n"}, {1, "a"}, {2, "p"}, {3, "p2"}, {4, "d"},
                                    {8, ""},  {9, "IRR"}, {10, 0.0}, {11, 0}};
    // Fields the stored form lacks are none, not the constructor's defaults.
    const Shop shop = stored_form::read<Shop>(stored_form::handMade(6, requiredShopFields));
    // A newly constructed shop has a printer address and an empty snippet list, so none here shows
    // that the reader doesn't start from those defaults.
    EXPECT_FALSE(shop.printerIp.has_value());
    EXPECT_FALSE(shop.descriptions.has_value());
    EXPECT_FALSE(shop.activeUser.has_value());
    // The free numbers 21 and 26, present with none, change nothing.
    Fields withFree = requiredShopFields;
    // Raises the field count from 9 to 11. The reader has to consume the two values and drop them,
    // which the equal bytes after writing again confirm.
    withFree.insert(withFree.end(), {{21, {}}, {26, {}}});
    EXPECT_EQ(stored_form::bytesOf(stored_form::read<Shop>(stored_form::handMade(6, withFree))),
              stored_form::bytesOf(shop));

    // Imitates a form that ended at field 14. The colour, the header border and the last spare
    // flag, numbers 17, 19 and 28, have defaults in a new record, so finding none proves that the
    // absent fields were not filled from them.
    Fields first15;
    for (const auto& field : stored_form::fieldsOf(stored_form::bytesOf(PrintSettings())))
        if (field.first <= 14) first15.push_back(field);
    const PrintSettings settings = stored_form::read<PrintSettings>(stored_form::handMade(101, first15));
    EXPECT_EQ(settings.showMap, PrintSettings::defaultShowMap());
    EXPECT_FALSE(settings.alternateRowColor.has_value());
    EXPECT_FALSE(settings.showHeaderBorder.has_value());
    EXPECT_FALSE(settings.spareFlag28.has_value());

    // Bug entries of older versions may hold a value under the free number 8.
    Fields bug = stored_form::fieldsOf(stored_form::bytesOf(fullBug()));
    // An error entry writes 0 to 7 and then 9, so position 8 is where 9 sits; inserting there puts
    // the free number between 7 and 9 and keeps the numbers ascending.
    bug.insert(bug.begin() + 8, {8, "older"});
    EXPECT_EQ(stored_form::read<Bug>(stored_form::handMade(10, bug)).toMap(), fullBug().toMap());
}

TEST(SettingsRecords, PrintColumnsMissingFromAStoredMapGetTheirDefaults) {
    Fields fields = stored_form::fieldsOf(stored_form::bytesOf(PrintSettings()));
    struct Case {
        const char* name;
        dorv::Map stored;
        FlagMap expected;
    };
    // Stored columns win over the defaults: with count on and sale off, both keep their values and
    // the five others are added from the defaults. A name outside the known seven, such as unit,
    // is kept and not dropped.
    const std::vector<Case> cases{
        {"two columns kept in their order, the rest defaults",
         {{"count", true}, {"sale", false}},
         {{"count", true}, {"sale", false}, {"des", false}, {"cost", false}, {"sale2", false}, {"sale3", false},
          {"serial", false}}},
        {"empty map", {}, PrintSettings::defaultShowMap()},
        {"an unknown column is carried",
         {{"des", true}, {"cost", true}, {"sale", true}, {"sale2", true}, {"sale3", true}, {"count", true},
          {"serial", true}, {"unit", true}},
         {{"des", true}, {"cost", true}, {"sale", true}, {"sale2", true}, {"sale3", true}, {"count", true},
          {"serial", true}, {"unit", true}}},
    };
    for (const auto& c : cases) {
        // Field 0 is the column map and is written first, so index and number agree. Each case
        // overwrites it, which lets one set of fields serve them all.
        fields[0].second = c.stored;
        EXPECT_EQ(stored_form::read<PrintSettings>(stored_form::handMade(101, fields)).showMap, c.expected) << c.name;
    }
}

TEST(SettingsRecords, PageShapeFromTheSettings) {
    struct Case {
        std::optional<std::string> orientation, size;
        bool landscape;
        const char* sizeName;
    };
    // In these cases only the exact Persian word for vertical gives portrait; none and even the
    // English "portrait" come out as landscape. Size names are matched by case as well: "A5" is
    // kept, while "a5", "Letter" and none fall back to A4.
    const std::vector<Case> cases{
        {"عمودی", std::nullopt, false, "A4"}, {"افقی", "A3", true, "A3"},   {"portrait", "A5", true, "A5"},
        {std::nullopt, "a5", true, "A4"},     {"عمودی", "Letter", false, "A4"},
    };
    for (const auto& c : cases) {
        PrintSettings p;
        p.pageOrientation = c.orientation;
        p.pageSize = c.size;
        EXPECT_EQ(p.isLandscape(), c.landscape) << c.orientation.value_or("none");
        EXPECT_EQ(p.pageSizeName(), c.sizeName) << c.size.value_or("none");
    }
}

TEST(SettingsRecords, BadStoredFormsFailWithAnErrorNeverACrash) {
    // Looks the field up by its number, since the gaps at 21 and 26 shift the positions: field 27
    // sits at index 25. The value can be moved because a number occurs once. The returned function
    // holds its own copy of the fields.
    const auto shopWith = [](uint8_t number, dorv::Value value) {
        Fields fields = stored_form::fieldsOf(stored_form::bytesOf(Shop()));
        for (auto& field : fields)
            if (field.first == number) field.second = std::move(value);
        return [fields] { stored_form::read<Shop>(stored_form::handMade(6, fields)); };
    };
    const auto printWith = [](uint8_t number, dorv::Value value) {
        Fields fields = stored_form::fieldsOf(stored_form::bytesOf(PrintSettings()));
        // Print settings have no free numbers from 0 to 28, so here the number serves directly as
        // the index.
        fields[number].second = std::move(value);
        return [fields] { stored_form::read<PrintSettings>(stored_form::handMade(101, fields)); };
    };
    // Captures a copy of the record and encodes it only when called, so the error is raised inside
    // EXPECT_THROW and not while the table is being built.
    const auto stores = [](auto record) { return [record] { stored_form::bytesOf(record); }; };
    Shop noCurrency;
    noCurrency.currency.reset();
    Shop infiniteRate;
    infiniteRate.currencyRates = RateMap{{"USD", std::numeric_limits<double>::infinity()}};
    PrintSettings nanWidth;
    nanWidth.columnWidths = IndexedReals{{0, std::nan("")}};
    PrintSettings noColumns;
    noColumns.showMap.reset();
    NoteDorv noteWithoutId = fullNote();
    noteWithoutId.noteId.reset();

    // The reader must not convert between types: a flag stored as the integer 1, a tax stored as
    // text or a spare number stored as 1.5 is an error. In the operator case the bytes decode
    // well, but to a record of another class. The storing cases show that the writer refuses
    // missing required values, infinities and NaN too, so such records never reach a file.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"shop without currency", shopWith(9, {})},
        {"shop tax as text", shopWith(10, "9")},
        {"shop spare number as real", shopWith(11, 1.5)},
        {"shop printer not a map", shopWith(12, "ipp://a")},
        {"shop printer with a number key", shopWith(12, dorv::Map{{1, "x"}})},
        {"shop snippet not a map", shopWith(27, dorv::List{"x"})},
        {"shop rate as text", shopWith(30, dorv::Map{{"USD", "6"}})},
        {"shop flags as numbers", shopWith(28, dorv::Map{{"a", 1}})},
        {"shop operator not a user", shopWith(19, std::make_shared<const Bug>(newBug()))},
        {"print settings without columns", printWith(0, {})},
        {"print column not a flag", printWith(0, dorv::Map{{"des", 1}})},
        {"print settings without widths", printWith(14, {})},
        {"print width under a text key", printWith(14, dorv::Map{{"0", 1.0}})},
        {"print scale as text", printWith(7, "1")},
        {"storing a shop without currency", stores(noCurrency)},
        {"storing an infinite rate", stores(infiniteRate)},
        {"storing a width that is not a number", stores(nanWidth)},
        {"storing print settings without columns", stores(noColumns)},
        {"storing a note without id", stores(noteWithoutId)},
        {"storing an error entry without date", stores(Bug())},
    };
    // Any other exception type also fails the case; callers can rely on catching RecordError alone
    // for these inputs.
    for (const auto& [name, run] : cases) EXPECT_THROW(run(), RecordError) << name;
}

TEST(SettingsRecords, AdaptersEqualByClassAndTypeId) {
    EXPECT_TRUE(ShopAdapter() == ShopAdapter());
    EXPECT_FALSE(ShopAdapter() == NoticeAdapter());
    EXPECT_EQ(PrintSettingsAdapter().typeId(), 101);
}

TEST(NotesNoticesBugs, GoldenJsonPinsKeyOrderAndFlags) {
    // The texts fix how values appear in JSON: flags as 0 or 1, none as null, dates with three
    // decimals of a second, and non-ASCII text unescaped. Comparing text, not parsed JSON, makes
    // the key order count as well.
    EXPECT_EQ(fullNote().toJson(),
              R"({"title":"خرید","subTitle":"شیر و نان","deadline":"2024-03-21T14:05:09.120",)"
              R"("registrationDate":"2024-03-20T14:05:09.120","noteId":"n-1","isDone":1})");
    EXPECT_EQ(fullNotice().toJson(),
              R"({"title":"نسخه تازه","content":"متن","link":"https://example.com","linkTitle":"بیشتر",)"
              R"("image":"https://example.com/a.png","seen":0,"important":1,"noticeDate":"2024-03-20T14:05:09.120",)"
              R"("noticeId":"7"})");
    EXPECT_EQ(sparseNotice().toJson(),
              R"({"title":"","content":null,"link":null,"linkTitle":null,"image":null,"seen":0,"important":0,)"
              R"("noticeDate":null,"noticeId":""})");
    EXPECT_EQ(newBug().toJson(),
              R"({"title":null,"errorText":null,"count":1,"directory":null,"bugDate":"2024-03-20T14:05:09.120",)"
              R"("bugId":"b-2","stacktrace":null,"device":null,"appVersion":null})");
    EXPECT_EQ(fullBug().toJson(),
              R"({"title":"WareScreen.save","errorText":"disk full","count":3,"directory":"/addWareScreen",)"
              R"("bugDate":"2024-03-20T14:05:09.120","bugId":"b-1","stacktrace":"#0 main","device":"pc",)"
              R"("appVersion":"1.0.0"})");
    // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // commas between the device's values would otherwise split the macro's arguments.
    EXPECT_EQ((Device{"Windows", "shop-pc", "Windows 11 Pro", "4c4c4544"}).toMap().dump(),
              R"({"platform":"Windows","name":"shop-pc","brand":"Windows 11 Pro","id":"4c4c4544"})");
}

TEST(NotesNoticesBugs, MissingJsonKeysGetTheReadersDefaults) {
    // The object is empty but still an object; an array in its place is an error, as the test for
    // bad JSON shows.
    const NoteDorv note = NoteDorv::fromMap(Json::object());
    EXPECT_EQ(note.title, "");
    EXPECT_EQ(note.subTitle, "");
    EXPECT_EQ(note.noteId, "");
    EXPECT_EQ(note.isDone, false);
    // A fixed date, not the time of reading: the same backup reads the same.
    EXPECT_EQ(toIso8601(*note.deadline), "2000-03-18T22:01:05.238");
    EXPECT_EQ(toIso8601(*note.registrationDate), "2000-03-18T22:01:05.238");

    // Taken before the read, because a notice without a date gets the current time, unlike a note.
    // The exact time can't be known, so the checks only require it not to lie before this moment.
    const auto before = now().micros;
    const Notice notice = Notice::fromMap(Json::object());
    // The JSON reader's default id is "0", whereas a newly constructed notice has an empty one.
    EXPECT_EQ(notice.noticeId, "0");
    for (const auto& text : {notice.title, notice.content, notice.link, notice.linkTitle, notice.image})
        EXPECT_EQ(text, "");
    EXPECT_GE(notice.noticeDate->micros, before);
    EXPECT_EQ(notice.seen, false);
    // An explicit null date is treated like a missing key.
    EXPECT_GE(Notice::fromJson(R"({"noticeDate":null})").noticeDate->micros, before);

    // Flags: the integer 1 or a JSON true set them; anything else leaves them clear.
    const std::vector<std::pair<const char*, bool>> flags{
        {R"({"isDone":1,"seen":1})", true}, {R"({"isDone":true,"seen":true})", true},
        {R"({"isDone":0,"seen":0})", false}, {R"({"isDone":"1","seen":"1"})", false},
        {R"({"isDone":2,"seen":2})", false},
    };
    // Each text holds the key of both record types, so every reader also has to pass over a key it
    // doesn't know.
    for (const auto& [text, set] : flags) {
        EXPECT_EQ(NoteDorv::fromMap(Json::parse(text)).isDone, set) << text;
        EXPECT_EQ(Notice::fromJson(text).seen, set) << text;
    }
}

TEST(NotesNoticesBugs, OpeningANoticeCopiesItSeen) {
    // Called without arguments, copyWith changes the seen flag and nothing else, which the
    // comparison with the expected map proves for all other values.
    const Notice opened = fullNotice().copyWith();
    EXPECT_EQ(opened.seen, true);
    Notice expected = fullNotice();
    expected.seen = true;
    EXPECT_EQ(opened.toMap(), expected.toMap());
    // The builder's notice starts unseen, so the set flag above can only come from the copy.
    EXPECT_EQ(fullNotice().seen, false);
}

TEST(NotesNoticesBugs, BadJsonFailsWithAnErrorNeverACrash) {
    // Two groups: JSON whose syntax, shape or value types are wrong, and records that lack a
    // required value when written. A date must be text in date form; a number of milliseconds is
    // refused, and so is an id given as the number 7 instead of "7".
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"notice not JSON", [] { Notice::fromJson("{"); }},
        {"notice not an object", [] { Notice::fromJson(R"(["title"])"); }},
        {"notice title a number", [] { Notice::fromJson(R"({"title":5})"); }},
        {"notice link a list", [] { Notice::fromJson(R"({"link":[]})"); }},
        {"notice id a number", [] { Notice::fromJson(R"({"noticeId":7})"); }},
        {"notice date not a date", [] { Notice::fromJson(R"({"noticeDate":"soon"})"); }},
        {"notice date a number", [] { Notice::fromJson(R"({"noticeDate":1710930909120})"); }},
        {"note not an object", [] { NoteDorv::fromMap(Json::array()); }},
        {"note title a number", [] { NoteDorv::fromMap(Json::parse(R"({"title":1})")); }},
        {"note deadline not a date", [] { NoteDorv::fromMap(Json::parse(R"({"deadline":"tomorrow"})")); }},
        {"note registration date a flag", [] { NoteDorv::fromMap(Json::parse(R"({"registrationDate":true})")); }},
        {"note never set", [] { NoteDorv().toMap(); }},
        {"notice without title", [] {
             // The title has to be reset because a new notice starts with an empty text, and empty
             // is allowed while none is not.
             Notice n;
             n.title.reset();
             n.toMap();
         }},
        {"error entry without id", [] {
             Bug b = newBug();
             // The date stays set, so the missing id is the only possible reason for the error.
             b.bugId.reset();
             b.toMap();
         }},
    };
    for (const auto& [name, run] : cases) EXPECT_THROW(run(), RecordError) << name;
}

TEST(NotesNoticesBugs, ThisMachineIsDescribed) {
    const Device device = Device::thisMachine();
    EXPECT_FALSE(device.platform.empty());
    EXPECT_FALSE(device.brand.empty());
    // The export goes to anyone: no host name, and the machine id only hashed.
    EXPECT_EQ(device.name, "");
    const QByteArray raw = QSysInfo::machineUniqueId();
    EXPECT_EQ(device.id, Device::keyedId(raw));
    // The id may be unavailable on a system. Searching for an empty text always succeeds at
    // position 0, so without this condition the check would fail there though nothing leaked.
    if (!raw.isEmpty()) {
        EXPECT_EQ(device.toMap().dump().find(raw.toStdString()), std::string::npos);
    }
}

TEST(NotesNoticesBugs, TheMachineIdIsAKeyedHash) {
    // A fixed input with its literal result: a change to the key or the hashing would give every
    // machine a new id in later exports, and it fails here first.
    EXPECT_EQ(Device::keyedId("4b1d9b3e0c2a4f6e8a7d5c3b1e0f9a2d"), "4a1cb48b1efee379244e534eb128e98a");
    // An unavailable machine id stays empty instead of being hashed, so machines without one don't
    // all share the same plausible-looking id.
    EXPECT_EQ(Device::keyedId(""), "");
}
