/*
 * Checks that model records keep their fields through two forms, the JSON text and the binary
 * value that dorv stores, and that their price arithmetic and error handling hold. Fixture
 * builders make a full and a sparse variant of a record. The Kind wrapper hides the record type so
 * that one loop can drive them all, while storedBytes and storedRoundTrip push a value through a
 * writer and reader set up with the same adapters. Golden tests then pin the exact text and bytes,
 * so changing a fixture value means changing the expected strings with it. The remaining tests
 * cover sums, older JSON keys and input that must end in RecordError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "account_fixtures.h"
#include "dorv/binary_reader_impl.h"
#include "dorv/binary_writer_impl.h"
#include "dorv/builtin_adapters.h"
#include "model/bill.h"
#include "model/cash.h"
#include "model/cheque.h"
#include "model/customer.h"
#include "model/ledger.h"
#include "model/payment.h"
#include "model/purchase.h"
#include "model/record_adapters.h"
#include "model/record_error.h"
#include "model/ware.h"

using namespace model;

namespace {

// Lists of records (a backup's kinds, a bill's lines, an account's bill
// copies) move their records when they grow only if a move cannot throw;
// otherwise every growth copies every record.
template <typename... Records>
constexpr bool movedWithoutCopies = (std::is_nothrow_move_constructible_v<Records> && ...);
// One member whose move constructor may throw makes a record's implicit move throwing too, so
// adding such a field stops the build here instead of silently slowing down growing lists.
static_assert(movedWithoutCopies<Bill, Purchase, Payment, Cash, Cheque, Ware, Customer, Ledger>);

using fixtures::kDate;
using fixtures::kLater;

// Registers the builtin adapters and then the record adapters on construction, so writer and
// reader resolve the same type ids. The helpers below each keep one as a function-local static,
// which registers the adapters once, on first use, and not for each record.
struct Registry : dorv::TypeRegistryImpl {
    Registry() {
        dorv::registerBuiltinAdapters(*this);
        registerRecordAdapters(*this);
    }
};

// Writes one record as a dorv value and returns the raw bytes. They are copied into a vector of
// their own because the writer ends with this call. Errors from the adapters pass through to the
// caller, which the bad-input test relies on.
std::vector<uint8_t> storedBytes(const dorv::Value& record) {
    static Registry registry;
    dorv::BinaryWriterImpl writer(registry);
    writer.write(record);
    auto bytes = writer.toBytes();
    return {bytes.begin(), bytes.end()};
}

// Writes the record and reads it back with a fresh reader, so the result is built from the bytes
// alone and shares nothing with the input. The bytes stay in a named local so that they outlive
// the reader working on them.
dorv::Value storedRoundTrip(const dorv::Value& record) {
    static Registry registry;
    const auto bytes = storedBytes(record);
    dorv::BinaryReaderImpl reader(bytes, registry);
    return reader.read();
}

// Sets each field that the golden JSON prints, mixing whole numbers (1500, 12) with real ones
// (2000.5, 3.0) so that a lost number kind shows. The golden JSON test spells out these values.
Ware fullWare() {
    Ware w;
    w.wareName = "چای سبز";
    w.unit = "بسته";
    w.category = "نوشیدنی";
    w.description = "خشک";
    w.cost = 1500;
    w.sale = 2000.5;
    w.quantity = 12;
    w.date = kDate;
    w.wareID = "3f1c0e3e-1dd2-11b2-8000-0123456789ab";
    w.isChecked = true;
    w.modifiedDate = kLater;
    w.serial = "S-1";
    w.imagePath = "/pics/a-0.jpg";
    w.color = "سبز";
    w.discount = 10.0;
    w.sale2 = 2100;
    w.sale3 = 2200.25;
    w.saleIndex = 1;
    w.sortIndex = 4;
    w.warningQuantity = 3.0;
    // An empty list, not none: it must come out as [] and not as null.
    w.saleHistory = dorv::List{};
    w.tags = std::vector<std::string>{"x", "ی"};
    w.images = std::vector<std::string>{"/pics/a-1.jpg"};
    return w;
}

// Holds empty texts and zeros where a ware needs a value and leaves the rest none. Cost is a whole
// 0 while quantity is a real 0.0, which lets a test see whether the kind survives storage. Other
// tests use it as a valid base and change a few fields.
Ware sparseWare() {
    Ware w;
    w.wareName = "";
    w.unit = "";
    w.category = "";
    w.cost = 0;
    w.sale = 0;
    w.quantity = 0.0;
    w.date = kDate;
    // Cleared explicitly, so that the stored form carries a none which reading must not replace
    // with a default.
    w.isChecked = std::nullopt;
    w.modifiedDate = kDate;
    return w;
}

// The whole sale next to the real quantity and cost makes the golden JSON show both number kinds:
// 2000 beside 3.0 and 1500.0.
Purchase fullPurchase() {
    Purchase p;
    p.wareName = "چای";
    p.unit = "عدد";
    p.sale = 2000;
    p.quantity = 3.0;
    p.cost = 1500.0;
    p.deliveryDate = kDate;
    p.purchaseId = "p-1";
    p.tax = 9;
    p.discount = 10.0;
    p.modifiedDate = kLater;
    p.description = "توضیح";
    p.createDate = kDate;
    p.userName = "علی";
    p.serial = "S";
    p.isCost = true;
    p.wareId = "w-1";
    return p;
}

// Sets just name, unit, price and quantity, which is enough for the line to be written. The sums
// test and the infinite-cost case start from it.
Purchase sparsePurchase() {
    Purchase p;
    p.wareName = "a";
    p.unit = "u";
    p.sale = 1;
    p.quantity = 1.0;
    return p;
}

// The two flags differ, isDone true and isChecked false, so mixing them up on the way through a
// form would change the output.
Payment fullRecordPayment() {
    Payment p;
    p.amount = 5000;
    p.method = "cheque";
    p.paymentId = "pay-1";
    p.deliveryDate = kDate;
    p.chequeDate = kLater;
    p.chequeSerial = "123";
    p.ownerName = "رضا";
    p.ownerPhone = "0912";
    p.description = "d";
    p.isDone = true;
    p.isChecked = false;
    p.createDate = kDate;
    p.userName = "u";
    p.type = "cost";
    return p;
}

// Leaves method and paymentId untouched, so the golden JSON shows what a new Payment starts with:
// an empty method and the id "0".
Payment sparsePayment() {
    Payment p;
    p.amount = 1.5;
    p.deliveryDate = kDate;
    p.chequeSerial = std::nullopt;
    return p;
}

Cheque fullCheque() {
    Cheque c;
    c.bankName = "ملی";
    c.amount = 700;
    c.chequeDate = kLater;
    c.ownerName = "o";
    c.description = "d";
    c.chequeId = "ch-1";
    c.deliveryDate = kDate;
    c.isChecked = true;
    c.isDone = false;
    c.chequeSerial = "99";
    return c;
}

// The method is "card" on purpose: fromCash must answer "cash" whatever the record says.
Cash fullCash() {
    Cash c;
    c.amount = 300;
    c.deliveryDate = kDate;
    c.cashId = "c-1";
    c.method = "card";
    c.isChecked = true;
    return c;
}

// Each record kind: a way to make it, its JSON reader, and its stored value.
struct Kind {
    const char* name;
    std::function<Json()> toMap;
    std::function<Json(const Json&)> reread;             // fromMap(toMap) then toMap
    // Wraps the record in a shared pointer to const, the shape in which the dorv writer receives
    // records here.
    std::function<dorv::Value()> stored;
    std::function<Json(const dorv::Value&)> storedToMap;
};

// Builds the type-free closures for one record type. The record is captured by value, so a Kind
// stays valid after the fixture's temporary is gone and each call starts from the same unchanged
// record.
template <class T>
Kind kind(const char* name, T record) {
    return {name, [record] { return record.toMap(); },
            [](const Json& m) { return T::fromMap(m).toMap(); },
            [record] { return dorv::Value(std::make_shared<const T>(record)); },
            [](const dorv::Value& v) { return std::dynamic_pointer_cast<const T>(v.as<dorv::ObjectPtr>())->toMap(); }};
}

}  // namespace

TEST(RecordForms, EveryRecordRoundTripsThroughItsStoredAndJsonForms) {
    // The flag says whether one JSON read must give back the identical text. A sparse record
    // cannot promise that, because reading fills in defaults, so it is compared only from its
    // second reading on.
    const std::vector<std::pair<Kind, bool>> kinds{
        {kind("full ware", fullWare()), true},        {kind("sparse ware", sparseWare()), false},
        {kind("full line", fullPurchase()), true},    {kind("sparse line", sparsePurchase()), false},
        {kind("full payment", fullRecordPayment()), true},  {kind("sparse payment", sparsePayment()), false},
        {kind("cheque", fullCheque()), true},         {kind("cash", fullCash()), true},
    };
    for (const auto& [k, full] : kinds) {
        const Json map = k.toMap();
        // A sparse record reads back with the JSON reader's defaults, and from then on is stable.
        if (full)
            EXPECT_EQ(k.reread(map).dump(), map.dump()) << k.name << " through JSON";
        else
            EXPECT_EQ(k.reread(k.reread(map)).dump(), k.reread(map).dump()) << k.name << " through JSON";
        const auto back = storedRoundTrip(k.stored());
        Json storedMap = k.storedToMap(back);
        Json expected = map;
        // The line's ware id is kept in memory and JSON only.
        if (expected.contains("wareId")) expected["wareId"] = storedMap["wareId"];
        // The dumped texts are compared, not the Json values, because 3 and 3.0 are equal as Json
        // numbers and would hide a changed number kind. Key order is checked the same way.
        EXPECT_EQ(storedMap.dump(), expected.dump()) << k.name << " through the box";
    }
}

TEST(RecordForms, StoredFormKeepsFieldsThatAreNone) {
    const auto back = storedRoundTrip(dorv::Value(std::make_shared<const Ware>(sparseWare())));
    const auto& w = static_cast<const Ware&>(*back.as<dorv::ObjectPtr>());
    EXPECT_FALSE(w.isChecked.has_value());  // no constructor default on reading
    EXPECT_FALSE(w.saleIndex.has_value());
    EXPECT_FALSE(w.images.has_value());
    // Both zeros must keep their kind: the quantity was put as 0.0 and stays real, the cost as 0
    // and stays whole.
    EXPECT_TRUE(w.quantity->toDouble() == 0.0 && !w.quantity->isWhole());
    EXPECT_TRUE(w.cost->isWhole());
}

// Any change in key order, in flags written as 1 or 0, or in a whole number gaining a decimal
// point fails here. The sparse payment also shows that a none is written as null under its key and
// not left out.
TEST(RecordForms, GoldenJsonPinsKeyOrderAndNumberKinds) {
    EXPECT_EQ(fullWare().toJson(),
              R"({"wareName":"چای سبز","unit":"بسته","category":"نوشیدنی","description":"خشک","serial":"S-1",)"
              R"("cost":1500,"sale":2000.5,"sale2":2100,"sale3":2200.25,"quantity":12,)"
              R"("date":"2024-03-20T14:05:09.120","modifiedDate":"2024-03-21T14:05:09.120",)"
              R"("wareID":"3f1c0e3e-1dd2-11b2-8000-0123456789ab","color":"سبز","imagePath":"/pics/a-0.jpg",)"
              R"("saleIndex":1,"isChecked":1,"images":["/pics/a-1.jpg"],"sortIndex":4,"warningQuantity":3.0,)"
              R"("discount":10.0,"tags":["x","ی"],"saleHistory":[]})");
    EXPECT_EQ(fullPurchase().toJson(),
              R"({"wareName":"چای","unit":"عدد","sale":2000,"quantity":3.0,"deliveryDate":"2024-03-20T14:05:09.120",)"
              R"("modifiedDate":"2024-03-21T14:05:09.120","createDate":"2024-03-20T14:05:09.120","purchaseId":"p-1",)"
              R"("tax":9,"discount":10.0,"description":"توضیح","userName":"علی","serial":"S","wareId":"w-1",)"
              R"("cost":1500.0,"isCost":1})");
    EXPECT_EQ(sparsePayment().toJson(),
              R"({"amount":1.5,"method":"","paymentId":"0","deliveryDate":"2024-03-20T14:05:09.120",)"
              R"("chequeDate":null,"createDate":null,"chequeSerial":null,"ownerName":null,"ownerPhone":null,)"
              R"("description":null,"userName":null,"isDone":0,"isChecked":0,"type":null})");
    EXPECT_EQ(fullCash().toJson(),
              R"({"amount":300,"deliveryDate":"2024-03-20T14:05:09.120","cashId":"c-1","method":"card","isChecked":1})");
    EXPECT_EQ(fullCheque().toJson(),
              R"({"bankName":"ملی","amount":700,"chequeDate":"2024-03-21T14:05:09.120","ownerName":"o",)"
              R"("description":"d","chequeId":"ch-1","deliveryDate":"2024-03-20T14:05:09.120","isChecked":1,)"
              R"("isDone":0,"chequeSerial":"99"})");
}

// Pins the byte layout that existing boxes depend on. Multi-byte values are little-endian: "a" is
// type 04, length 01000000, then 61. Both number kinds carry eight bytes of a double and differ in
// the type byte, so cost 2 is 01 followed by the bits of 2.0, and sale 2.5 is 02 followed by its
// own. List items in tags have no type byte, just length and text.
TEST(RecordForms, GoldenStoredBytesOfAWare) {
    Ware w = sparseWare();
    w.wareName = "a";
    w.cost = 2;
    w.sale = 2.5;
    w.tags = std::vector<std::string>{"t"};
    std::ostringstream hex;
    // The width applies to one output only, so it is set again for each byte, and the cast to int
    // prints a number where a uint8_t would print a character.
    for (uint8_t b : storedBytes(dorv::Value(std::make_shared<const Ware>(w))))
        hex << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(b);
    EXPECT_EQ(hex.str(),
              "22"                                   // type byte: record id 2 + 32
              "17"                                   // 23 fields
              "00" "040100000061"                    // 0 wareName "a"
              "01" "0400000000"                      // 1 unit ""
              "02" "0400000000"                      // 2 category ""
              "03" "00"                              // 3 description none
              "04" "010000000000000040"              // 4 cost 2 (whole)
              "05" "020000000000000440"              // 5 sale 2.5 (real)
              "06" "020000000000000000"              // 6 quantity 0.0
              "07" "12" "00007CDDB6E57842" "00"      // 7 date, type 18, local
              "08" "00" "09" "00"                    // 8 wareID, 9 isChecked: none
              "0A" "12" "00007CDDB6E57842" "00"      // 10 modifiedDate
              "0B00" "0C00" "0D00" "0E00" "0F00" "1000" "1100"  // 11 to 17 none
              "1300" "1400" "1500"                   // 19 to 21 none (18 is free)
              "16" "0901000000" "0100000074"         // 22 tags ["t"]
              "17" "00");                            // 23 images none
}

TEST(RecordSums, LinesWaresAndTheirTrickyCases) {
    Purchase line = sparsePurchase();
    line.sale = 2000;
    line.quantity = 3;
    line.tax = 9;
    line.discount = 10.0;
    // Tax and discount are both taken from the gross sum: 2000 × 3 = 6000, 9% of it is 540, 10% of
    // it is 600, and 6000 + 540 − 600 = 5940. Neither is computed on what the other leaves.
    EXPECT_DOUBLE_EQ(line.sum(), 6000.0);
    EXPECT_DOUBLE_EQ(line.taxSum(), 540.0);
    EXPECT_DOUBLE_EQ(line.discountSum(), 600.0);
    EXPECT_DOUBLE_EQ(line.allSum(), 5940.0);

    struct LineCase {
        const char* name;
        std::function<void(Purchase&)> change;
        double price, allSum;
    };
    // With 9% tax and 10% discount a line comes to 99% of its gross. A cost line uses cost as its
    // price: 1500 × 3 = 4500, giving 4455. When that cost is none the price is 0 and does not fall
    // back to sale. A negative price keeps its sign: −300 gives −297.
    const std::vector<LineCase> lines{
        {"no tax, no discount", [](Purchase& p) { p.tax.reset(), p.discount.reset(); }, 2000, 6000},
        {"cost line", [](Purchase& p) { p.isCost = true, p.cost = 1500.0; }, 1500, 4455},
        {"cost line without cost", [](Purchase& p) { p.isCost = true, p.cost.reset(); }, 0, 0},
        {"negative price", [](Purchase& p) { p.sale = -100; }, -100, -297},
    };
    for (const auto& c : lines) {
        // Each case changes a fresh copy, so no change carries over into the next case.
        Purchase p = line;
        c.change(p);
        EXPECT_DOUBLE_EQ(p.price(), c.price) << c.name;
        EXPECT_DOUBLE_EQ(p.allSum(), c.allSum) << c.name;
    }

    struct WareCase {
        const char* name;
        std::optional<int64_t> saleIndex;
        std::optional<Number> sale2, sale3;
        std::optional<double> discount;
        Number selected, converted;
    };
    // Index none or 0 picks sale, 1 picks sale2, and 2 or 5 picks sale3. A chosen price that is
    // none counts as 0, not as sale. The discount then applies to the picked price: 1000 less 10%
    // is 900.0. A discount of 0 still goes through the real arithmetic, unlike a discount of none.
    const std::vector<WareCase> wares{
        {"index none", std::nullopt, {}, {}, std::nullopt, 1000, 1000},
        {"discount 10", 0, {}, {}, 10.0, 1000, 900.0},
        {"discount 0 is real", 0, {}, {}, 0.0, 1000, 1000.0},
        {"index 1 without sale2", 1, {}, {}, std::nullopt, 0, 0},
        {"index 2", 2, {}, 1500, std::nullopt, 1500, 1500},
        {"index 5 reads sale3", 5, {}, 1500, std::nullopt, 1500, 1500},
    };
    for (const auto& c : wares) {
        Ware w = sparseWare();
        w.sale = 1000;
        w.quantity = 3;
        w.saleIndex = c.saleIndex;
        w.sale2 = c.sale2;
        w.sale3 = c.sale3;
        w.discount = c.discount;
        EXPECT_EQ(w.selectedSale(), c.selected) << c.name;
        EXPECT_EQ(w.saleConverted(), c.converted) << c.name;
    }
    Ware w = sparseWare();
    w.sale = 1000;
    w.quantity = 3;
    EXPECT_EQ(w.saleSum(), Number(3000));
    // 2^62 × 1000 is far beyond the int64_t limit of 2^63 − 1, so the product cannot be whole.
    w.quantity = int64_t{1} << 62;  // overflowing product falls back to real
    EXPECT_FALSE(w.saleSum().isWhole());
}

// Older JSON names the same data differently: groupName fills category, createDate fills date and
// wareSerial fills serial. When both category and groupName are present, category wins.
TEST(RecordForms, OlderKeysAndShapes) {
    const Ware legacy = Ware::fromJson(
        R"({"wareName":"a","groupName":"old group","createDate":"2024-03-20T14:05:09.120","wareSerial":"ws",)"
        R"("isChecked":true,"discount":10})");
    EXPECT_EQ(legacy.category, "old group");
    EXPECT_EQ(legacy.date->micros, kDate.micros);
    EXPECT_EQ(legacy.serial, "ws");
    EXPECT_EQ(legacy.isChecked, true);  // a JSON true reads as set
    EXPECT_EQ(legacy.discount, 10.0);   // any number in a real field
    EXPECT_EQ(legacy.saleIndex, 0);
    EXPECT_EQ(legacy.wareID, "");
    EXPECT_EQ(Ware::fromJson(R"({"category":"new","groupName":"old"})").category, "new");
    // Taken before the reads below, as a lower bound for dates that are filled in with the current
    // time. The date "0" counts as no date, and so does a cheque's missing delivery date further
    // down.
    const auto before = now().micros;
    EXPECT_GE(Ware::fromJson(R"({"date":"0"})").date->micros, before);

    const Purchase line = Purchase::fromMap(Json::parse(R"({"quantity":2})"));
    EXPECT_EQ(line.quantity, Number(2.0));
    EXPECT_EQ(line.cost, 0.0);
    EXPECT_EQ(line.isCost, false);

    // A missing delivery date and a missing isDone have replacements, the current time and false,
    // but a missing cheque id has none and makes the conversion throw.
    Cheque cheque = fullCheque();
    cheque.deliveryDate.reset();
    cheque.isDone.reset();
    const Payment fromCheque = Payment::fromCheque(cheque);
    EXPECT_EQ(fromCheque.method, "cheque");
    EXPECT_EQ(fromCheque.paymentId, "ch-1");
    EXPECT_EQ(fromCheque.isDone, false);
    EXPECT_EQ(fromCheque.chequeSerial, "99");
    EXPECT_GE(fromCheque.deliveryDate->micros, before);
    cheque.chequeId.reset();
    EXPECT_THROW(Payment::fromCheque(cheque), RecordError);
    const Payment fromCash = Payment::fromCash(fullCash());
    EXPECT_EQ(fromCash.method, "cash");  // the older record said "card"
    EXPECT_EQ(fromCash.paymentId, "c-1");
    // The JSON reader gives a missing payment id as empty text, whereas a newly made Payment
    // carries "0".
    EXPECT_EQ(Payment::fromMap(Json::parse(R"({"deliveryDate":"2024-03-20"})")).paymentId, "");
}

// Each case must end in RecordError itself, so an exception of the JSON library that slipped
// through unconverted would fail the test. The cases run from unreadable text, through wrong types
// and missing required fields, to values that must be refused on writing.
TEST(RecordForms, BadJsonFailsWithAnErrorNeverACrash) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"not JSON", [] { Ware::fromJson("{"); }},
        {"not an object", [] { Ware::fromJson("[1]"); }},
        {"text where a number is", [] { Ware::fromJson(R"({"cost":"5"})"); }},
        {"number where text is", [] { Ware::fromJson(R"({"wareName":5})"); }},
        {"real in a whole field", [] { Ware::fromJson(R"({"saleIndex":1.5})"); }},
        {"tags not a list", [] { Ware::fromJson(R"({"tags":"x"})"); }},
        {"tag not a text", [] { Ware::fromJson(R"({"tags":[1]})"); }},
        {"line without quantity", [] { Purchase::fromMap(Json::parse(R"({"sale":1})")); }},
        {"payment without delivery date", [] { Payment::fromJson(R"({"amount":1})"); }},
        {"payment with a bad delivery date", [] { Payment::fromJson(R"({"deliveryDate":"soon"})"); }},
        {"cheque without serial", [] {
             // Starting from a complete cheque and erasing one key leaves that key as the only
             // possible reason for the error.
             auto m = fullCheque().toMap();
             m.erase("chequeSerial");
             Cheque::fromMap(m);
         }},
        {"cheque without id", [] {
             auto m = fullCheque().toMap();
             m.erase("chequeId");
             Cheque::fromMap(m);
         }},
        {"cash without date", [] { Cash::fromMap(Json::parse(R"({"amount":1})")); }},
        {"required field never set", [] { Ware().toMap(); }},
        {"storing a required field never set", [] { storedBytes(dorv::Value(std::make_shared<const Ware>())); }},
        {"storing a number that is not finite", [] {
             Purchase p = sparsePurchase();
             p.cost = std::numeric_limits<double>::infinity();
             storedBytes(dorv::Value(std::make_shared<const Purchase>(p)));
         }},
        // However deep in a field's lists and maps: JSON has no form for it.
        {"storing a price history number that is not finite", [] {
             Ware w = sparseWare();
             w.saleHistory = dorv::List{dorv::Map{{"sale", std::numeric_limits<double>::quiet_NaN()}}};
             storedBytes(dorv::Value(std::make_shared<const Ware>(w)));
         }},
        // JSON would write null, which a backup reads back as 0.
        {"JSON of an amount that is not a number", [] {
             Payment p = sparsePayment();
             p.amount = std::numeric_limits<double>::quiet_NaN();
             p.toJson();
         }},
        {"JSON of a real field that is infinite", [] {
             Ware w = sparseWare();
             w.discount = -std::numeric_limits<double>::infinity();
             w.toJson();
         }},
        {"JSON of a price history number that is not finite", [] {
             Ware w = sparseWare();
             w.saleHistory = dorv::List{dorv::Map{{"sale", std::numeric_limits<double>::infinity()}}};
             w.toJson();
         }},
    };
    for (const auto& [name, read] : cases) EXPECT_THROW(read(), RecordError) << name;
    // Flags: only 1 or true set them.
    for (const char* text : {R"({"deliveryDate":"2024-03-20","isDone":0})", R"({"deliveryDate":"2024-03-20","isDone":"1"})",
                             R"({"deliveryDate":"2024-03-20"})"})
        EXPECT_EQ(Payment::fromJson(text).isDone, false) << text;
    // The loop above shows the tolerant side: the text "1" reads as false without an error, while
    // text in a number field such as cost throws.
    EXPECT_EQ(Payment::fromJson(R"({"deliveryDate":"2024-03-20","isDone":1})").isDone, true);
}
