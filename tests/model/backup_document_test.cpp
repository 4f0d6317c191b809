/*
 * Checks that a backup document survives each way of writing and reading it: the stored form, JSON
 * text made from a map, the writer that sends text out in pieces, and the reader that takes a text
 * or a stream. Sample records built here form one full document, which several tests write, read
 * back and compare as maps, text or bytes. The map-based forms serve as the measure for the
 * streaming ones. Other tests cover what is turned away, such as broken text, deep nesting,
 * repeated keys and records over a limit, and which record or key the refusal names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "account_fixtures.h"
#include "model/backup_document_reader.h"
#include "model/backup_document_writer.h"
#include "model/backup_refusal.h"
#include "model/database_dorv.h"
#include "model/record_error.h"
#include "stored_fields.h"

using namespace model;
using fixtures::kDate;
using fixtures::kLater;

namespace {

// The amounts mix whole and real numbers, 1500 beside 2000.5 and 3.0, and the texts are Persian,
// so a round trip that changes a value or damages the UTF-8 text shows. The caller gives the id,
// as the records of a list need different ones.
Ware ware(std::string id) {
    Ware w;
    w.wareName = "چای";
    w.unit = "بسته";
    w.category = "نوشیدنی";
    w.cost = 1500;
    w.sale = 2000.5;
    w.quantity = 3.0;
    w.date = kDate;
    w.modifiedDate = kLater;
    w.wareID = std::move(id);
    return w;
}

NoteDorv note(std::string id) {
    NoteDorv n;
    n.title = "خرید";
    n.subTitle = "شیر";
    n.deadline = kLater;
    n.registrationDate = kDate;
    n.noteId = std::move(id);
    return n;
}

Bill keyedBill(std::string id) {
    Bill b = fixtures::bill({fixtures::line(2000, 3, 9)}, std::vector{fixtures::payment("cash", 500, "p-b")});
    b.billId = std::move(id);
    b.modifiedDate = kLater;
    b.deliveryDate = kLater;
    return b;
}

// Fills each list, nests a bill with its own line and payment inside the account, and uses a
// database id other than the default. Expenses are set although the stored form drops them, which
// the round-trip test checks.
DatabaseDorv fullDocument() {
    Ledger account = fixtures::ledger({fixtures::line(100, 2)}, std::vector{fixtures::payment("card", 50, "p-l")},
                                      {keyedBill("b-in")});
    account.modifiedDate = kLater;
    User older = fixtures::person("Vod");
    older.userId = "u-2";
    older.phoneNumbers = std::vector<std::string>{"0912"};

    DatabaseDorv d;
    d.ledgers = std::vector{account};
    d.bills = std::vector{keyedBill("b-1"), keyedBill("b-2")};
    d.customers = std::vector{fixtures::person("Mina"), older};
    d.wares = std::vector{ware("w-1")};
    d.notes = std::vector{note("n-1")};
    d.expenses = std::vector{fixtures::payment("other", 70, "e-1")};
    d.databaseId = "db-7";
    return d;
}

std::vector<std::string> idsOf(const std::vector<Ledger>& ledgers) {
    std::vector<std::string> out;
    for (const auto& l : ledgers) out.push_back(*l.ledgerId);
    return out;
}

// In the 36-character text form of a UUID the digit at index 14 is the version, after 8 + 1 + 4 +
// 1 characters; '1' means time-based.
bool isTimeBasedId(const std::string& id) { return id.size() == 36 && id[14] == '1'; }

// Replaces each record by what its own toMap and fromMap keep, so the expected document loses just
// what the records lose, and a loss caused by the document itself still shows. A list that is not
// set stays unset.
template <class T>
void throughOwnJson(std::optional<std::vector<T>>& records) {
    if (records)
        for (auto& r : *records) r = T::fromMap(r.toMap());
}

// The document as JSON keeps of it: each record as its own JSON form keeps
// it, and an expense list, empty when there was none.
Json keptByJson(DatabaseDorv d) {
    throughOwnJson(d.ledgers);
    throughOwnJson(d.bills);
    throughOwnJson(d.customers);
    throughOwnJson(d.wares);
    throughOwnJson(d.notes);
    throughOwnJson(d.expenses);
    if (!d.expenses) d.expenses = std::vector<Payment>{};
    return d.toMap();
}

}  // namespace

TEST(BackupDocument, RoundTripsThroughItsStoredAndJsonForms) {
    const std::vector<std::pair<const char*, DatabaseDorv>> cases{{"full", fullDocument()}, {"new", DatabaseDorv()}};
    for (const auto& [name, document] : cases) {
        SCOPED_TRACE(name);
        const auto bytes = stored_form::bytesOf(document);
        // Comparing bytes works although the expenses get lost on the way: they are not in the
        // first bytes either.
        EXPECT_EQ(stored_form::bytesOf(stored_form::read<DatabaseDorv>(bytes)), bytes);
        EXPECT_FALSE(stored_form::read<DatabaseDorv>(bytes).expenses.has_value()) << "expenses are not stored";

        const DatabaseDorv back = DatabaseDorv::fromJson(document.toJson());
        EXPECT_EQ(back.toMap(), keptByJson(document));
        EXPECT_EQ(DatabaseDorv::fromMap(back.toMap()).toMap(), back.toMap()) << "stable from then on";
    }
    // Records keep what their own JSON form keeps: the account its payments and bill.
    const DatabaseDorv back = DatabaseDorv::fromJson(fullDocument().toJson());
    EXPECT_EQ(back.ledgers->at(0).payments->size(), 1u);
    EXPECT_EQ(back.ledgers->at(0).bills->at(0).billId, "b-in");
    EXPECT_EQ(back.customers->at(1).phoneNumbers, std::vector<std::string>{"0912"});
    EXPECT_EQ(back.expenses->at(0).paymentId, "e-1");
}

TEST(BackupDocument, NewDocumentFormsPinKeyOrderAndFields) {
    EXPECT_EQ(DatabaseDorv().toJson(), R"({"ledgers":[],"bills":[],"customers":[],"wares":[],"notes":[],)"
                                       R"("expenses":null,"databaseId":"09000000000"})");
    // Fields 0 to 4 are the lists in the order of their JSON keys and field 5 is the database id;
    // expenses have no field. A changed number or order would no longer match bytes already
    // stored.
    const stored_form::Fields expected{{0, dorv::List{}}, {1, dorv::List{}}, {2, dorv::List{}},
                                       {3, dorv::List{}}, {4, dorv::List{}}, {5, "09000000000"}};
    EXPECT_EQ(stored_form::bytesOf(DatabaseDorv()), stored_form::handMade(12, expected));
}

TEST(BackupDocument, ReadsMissingListsAsEmptyAndOlderAccountsUnderCredits) {
    const DatabaseDorv empty = DatabaseDorv::fromJson("{}");
    EXPECT_TRUE(empty.ledgers->empty() && empty.bills->empty() && empty.customers->empty() && empty.wares->empty() &&
                empty.notes->empty());
    ASSERT_TRUE(empty.expenses.has_value());
    EXPECT_TRUE(empty.expenses->empty());
    // A missing id reads as empty text, not as the default that a new document starts with.
    EXPECT_EQ(empty.databaseId, "");

    const auto account = [](const char* id) {
        Ledger l = fixtures::ledger({}, std::vector<Payment>{});
        l.ledgerId = id;
        return Json::array({l.toMap()});
    };
    struct Case {
        const char* name;
        Json map;
        std::vector<std::string> ids;
    };
    // A null under "ledgers" counts as no list, so "credits" is used. When both are lists,
    // "credits" is passed over as a whole; the two are not merged.
    const std::vector<Case> cases{
        {"credits only", {{"credits", account("older")}}, {"older"}},
        {"both: ledgers wins", {{"credits", account("older")}, {"ledgers", account("newer")}}, {"newer"}},
        {"ledgers null", {{"ledgers", nullptr}, {"credits", account("older")}}, {"older"}},
        {"neither", Json::object(), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(*DatabaseDorv::fromMap(c.map).ledgers), c.ids) << c.name;
}

// Restoring puts every record under its id: one without an id, or with one
// no key can hold, must get a fresh id of its own instead of landing on
// another record.
TEST(BackupDocument, RecordsWithoutAUsableIdGetFreshDistinctIds) {
    Json olderCustomer{{"firstName", "Vod"}, {"date", "2024-03-20T14:05:09.120"}};
    const Json newCustomer = fixtures::person("Mina").toMap();
    // One kind of record under test: the key of its list, the key of its id, a complete element to
    // vary, and a function that pulls the ids from the document read. Customers come twice, as
    // their id may stand under either of two keys.
    struct List {
        const char* key;
        const char* idKey;
        Json element;
        std::function<std::vector<std::optional<std::string>>(const DatabaseDorv&)> ids;
    };
    // Takes pointers to the list member of the document and to the id member of its records, so
    // one lambda serves lists of different record types. The list must be set, since it is read
    // without a check.
    const auto idsBy = [](auto list, auto id) {
        return [list, id](const DatabaseDorv& d) {
            std::vector<std::optional<std::string>> out;
            for (const auto& r : *(d.*list)) out.push_back(r.*id);
            return out;
        };
    };
    const std::vector<List> lists{
        {"ledgers", "ledgerId", fixtures::ledger({}, {}).toMap(), idsBy(&DatabaseDorv::ledgers, &Ledger::ledgerId)},
        {"bills", "billId", keyedBill("x").toMap(), idsBy(&DatabaseDorv::bills, &Bill::billId)},
        // A user map without an id reads as "0", which every such user would share.
        {"customers", "userId", newCustomer, idsBy(&DatabaseDorv::customers, &User::userId)},
        {"customers", "customerId", olderCustomer, idsBy(&DatabaseDorv::customers, &User::userId)},
        {"wares", "wareID", ware("x").toMap(), idsBy(&DatabaseDorv::wares, &Ware::wareID)},
        {"notes", "noteId", note("x").toMap(), idsBy(&DatabaseDorv::notes, &NoteDorv::noteId)},
        {"expenses", "paymentId", fixtures::payment("other", 1).toMap(),
         idsBy(&DatabaseDorv::expenses, &Payment::paymentId)},
    };
    // Each of these letters takes two bytes in UTF-8, so 127 make 254 bytes and 128 make 256. The
    // longer text has far fewer than 255 characters, which shows that the limit counts bytes.
    std::string persian254, persian256;
    for (int i = 0; i < 127; ++i) persian254 += "ی";
    persian256 = persian254 + "ی";
    // The id each element carries (none: the key is left out) and whether it is kept.
    const std::vector<std::pair<std::optional<Json>, bool>> idCases{
        {std::nullopt, false},      {Json(nullptr), false},      {Json(""), false},
        {Json(std::string(256, 'a')), false}, {Json(persian256), false},
        {Json(std::string(255, 'a')), true},  {Json(persian254), true}, {Json("0"), true},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(std::string(list.key) + " by " + list.idKey);
        Json elements = Json::array();
        for (const auto& [id, kept] : idCases) {
            Json e = list.element;
            // A userId left in a customer could supply the id in place of the key under test, so
            // it goes first.
            e.erase("userId");
            e.erase(list.idKey);
            if (id) e[list.idKey] = *id;
            elements.push_back(e);
        }
        const auto ids = list.ids(DatabaseDorv::fromMap({{list.key, elements}}));
        ASSERT_EQ(ids.size(), idCases.size());
        std::set<std::string> fresh;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ASSERT_TRUE(ids[i].has_value()) << i;
            if (idCases[i].second) {
                EXPECT_EQ(Json(*ids[i]), *idCases[i].first) << i;
            } else {
                EXPECT_TRUE(isTimeBasedId(*ids[i])) << i << ": " << *ids[i];
                fresh.insert(*ids[i]);
            }
        }
        // Five of the eight cases are not kept: no key, null, empty text, 256 letters and the
        // Persian text of 256 bytes. The set drops repeats, so a smaller size means that two
        // records share an id.
        EXPECT_EQ(fresh.size(), 5u) << "fresh ids are distinct";
    }
    // The records' own readers keep what they read: deep copies rely on it.
    EXPECT_EQ(Bill::fromMap(keyedBill("").toMap()).billId, "");
}

TEST(BackupDocument, BadInputFailsWithARecordError) {
    // Two documents that can exist in memory but not be written: one holds an account without an
    // id, the other lacks its database id.
    Ledger withoutId = fixtures::ledger({}, {});
    withoutId.ledgerId.reset();
    DatabaseDorv unwritable;
    unwritable.ledgers = std::vector{withoutId};
    DatabaseDorv withoutDatabaseId;
    withoutDatabaseId.databaseId.reset();

    // Each call is wrapped in a function so that it runs inside EXPECT_THROW below, not while the
    // table is built.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"not JSON", [] { DatabaseDorv::fromJson("{\"bills\":"); }},
        {"not an object", [] { DatabaseDorv::fromJson("[]"); }},
        {"a list that is a map", [] { DatabaseDorv::fromJson(R"({"bills":{}})"); }},
        {"older accounts not a list", [] { DatabaseDorv::fromJson(R"({"credits":"x"})"); }},
        {"an element that is not a map", [] { DatabaseDorv::fromJson(R"({"wares":[1]})"); }},
        {"database id not text", [] { DatabaseDorv::fromJson(R"({"databaseId":9})"); }},
        {"a nested record that fails", [] { DatabaseDorv::fromJson(R"({"expenses":[{"amount":1}]})"); }},
        {"a nested record that cannot be written", [unwritable] { unwritable.toMap(); }},
        {"the same, stored", [unwritable] { stored_form::bytesOf(unwritable); }},
        {"no database id, stored", [withoutDatabaseId] { stored_form::bytesOf(withoutDatabaseId); }},
    };
    for (const auto& [name, run] : cases) EXPECT_THROW(run(), RecordError) << name;
}

namespace {

template <class T>
std::vector<std::shared_ptr<const T>> shared(const std::vector<T>& records) {
    std::vector<std::shared_ptr<const T>> out;
    for (const auto& r : records) out.push_back(std::make_shared<const T>(r));
    return out;
}

// The lists are passed by position, so their order must follow the one BackupRecords takes. The
// first five must be set, as they are read without a check; missing expenses become an empty list.
// The database id is not passed on.
BackupRecords recordsOf(const DatabaseDorv& d) {
    return {shared(*d.ledgers), shared(*d.bills),     shared(*d.customers),
            shared(*d.wares),   shared(*d.notes),     shared(d.expenses.value_or(std::vector<Payment>{}))};
}

// Joins the pieces into one text. The counter, when given, is added to and not reset, so the
// caller must start it at zero.
std::string streamed(const BackupRecords& records, std::size_t* pieces = nullptr) {
    std::string out;
    writeBackupDocument(records, [&](std::string_view piece) {
        out += piece;
        if (pieces) ++*pieces;
    });
    return out;
}

}  // namespace

TEST(BackupDocument, StreamedWriterWritesWhatTheDocumentWrites) {
    DatabaseDorv many = fullDocument();
    for (int i = 0; i < 6000; ++i) many.wares->push_back(ware("w-" + std::to_string(i)));
    DatabaseDorv noExpenses;
    for (DatabaseDorv d : {fullDocument(), many, noExpenses}) {
        if (!d.expenses) d.expenses = std::vector<Payment>{};  // the writer always writes the list
        // The records carry no database id, so the expected document needs the one the writer puts
        // in, which is also the default of a new document.
        d.databaseId = "09000000000";
        std::size_t pieces = 0;
        EXPECT_EQ(streamed(recordsOf(d), &pieces), d.toJson());
        if (d.wares->size() > 1000) {
            EXPECT_GT(pieces, 1u) << "a large document goes out in pieces";
        }
    }
    // Records are written in batches on several threads: progress still hears
    // each record once, in order, and a hole deep in a long list still fails.
    std::vector<std::size_t> heard;
    // Progress is given a running count across the lists together: 1 for the first record, the
    // total for the last.
    writeBackupDocument(recordsOf(many), [](std::string_view) {}, [&](std::size_t n) { heard.push_back(n); });
    ASSERT_EQ(heard.size(), recordsOf(many).size());
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], i + 1);
    BackupRecords holed = recordsOf(fullDocument());
    holed.bills.push_back(nullptr);
    EXPECT_THROW(streamed(holed), RecordError);
    BackupRecords holedDeep = recordsOf(many);
    holedDeep.wares[3000] = nullptr;
    EXPECT_THROW(streamed(holedDeep), RecordError);
}

// The streaming reader must read what the whole-text reader reads.
TEST(BackupDocument, StreamedReaderReadsAsTheParsedMap) {
    const std::string full = fullDocument().toJson();
    const Json ledger = fixtures::ledger({}, {}).toMap();
    const auto with = [](Json map, const char* key, Json value) {
        map[key] = std::move(value);
        return map;
    };
    const auto withKey = [&](Json map, const char* key, Json value) { return with(map, key, value).dump(); };
    // A record in a document of its own list, its values under these keys written as the raw texts given.
    const auto withRaw = [&](Json map, const std::vector<std::pair<const char*, std::string>>& raws) {
        const bool isWare = map.contains("wareID");
        // A raw text passed through Json would lose its spelling: a number such as -1e12 or an
        // escape would come out as Json writes it. So a marker goes in first and is replaced after
        // the dump, quotes included. The marker carries its index, and its place is searched for
        // each time, since an earlier replacement shifts the text behind it.
        for (std::size_t i = 0; i < raws.size(); ++i) map[raws[i].first] = "@raw" + std::to_string(i) + "@";
        std::string text = Json{{isWare ? "wares" : "notes", Json::array({map})}}.dump();
        for (std::size_t i = 0; i < raws.size(); ++i) {
            const std::string mark = "\"@raw" + std::to_string(i) + "@\"";
            text.replace(text.find(mark), mark.size(), raws[i].second);
        }
        return text;
    };
    // These are places where reading piece by piece could differ from reading a whole map:
    // "credits" met before "ledgers" has come, a "wares" key inside an unknown value, or
    // 18446744073709551616, which is 2^64 and one more than an unsigned 64-bit number holds.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"full", full},
        {"empty", "{}"},
        {"credits only", Json{{"credits", {ledger}}}.dump()},
        {"ledgers null then credits", R"({"ledgers":null,"credits":[)" + ledger.dump() + "]}"},
        {"credits then ledgers", R"({"credits":[)" + ledger.dump() + R"(],"ledgers":[]})"},
        {"unknown keys with nested values",
         withKey(Json::parse(full), "extra", Json::parse(R"({"a":[[1,{"b":[2]}]],"wares":[1]})"))},
        {"null lists and id", R"({"bills":null,"expenses":null,"databaseId":null})"},
        {"escapes, surrogate pairs and Persian text in a record's texts",
         withRaw(note("n").toMap(), {{"title", R"("\"\\\/\b\f\n\r\t\u0000\u00e9\ud83d\ude00 \u0686\u0627\u06cc\u200c چای‌")"}})},
        {"amounts at the edges",
         withRaw(ware("w").toMap(), {{"cost", "1000000000000"}, {"sale", "-1e12"}, {"quantity", "-0.0"}})},
        {"numbers at the edges under a key no record reads",
         withRaw(note("n").toMap(), {{"x", R"([18446744073709551616,-9223372036854775808,-0.0,1e-320,0.1,5,5.0])"}})},
        {"empty and deeply mixed containers in a record",
         withRaw(note("n").toMap(), {{"x", R"({"a":[[],{},[[{"b":{"c":[1,[2,[3,{"d":[]}]]]}}]]],"e":{}})"}})},
        {"big numbers and nested maps in a record",
         withKey(Json::parse(full), "notes", Json::array({with(note("n").toMap(), "x", Json::parse(
                                                               R"({"u":18446744073709551615,"f":[1.5,{"k":null}]})"))}))},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The text reader is compared with the map reader, and the stream reader with the text
        // reader, so a pass means that all three agree. The records need usable ids for this,
        // since fresh ones would differ from one reading to the next.
        EXPECT_EQ(readBackupDocument(text).toMap(), DatabaseDorv::fromMap(Json::parse(text)).toMap());
        std::istringstream stream(text);
        EXPECT_EQ(readBackupDocument(stream).toMap(), readBackupDocument(text).toMap());
    }
}

TEST(BackupDocument, StreamedReaderRefusesHostileAndBrokenText) {
    const auto nested = [](int depth, const std::string& prefix = "", const std::string& suffix = "") {
        return prefix + std::string(depth, '[') + std::string(depth, ']') + suffix;
    };
    const std::string good = ware("w-1").toMap().dump();
    // Nesting must end in a RecordError; a reader that called itself for each of 100,000 levels
    // could run out of stack instead. The object around the arrays counts as a level, so
    // kMaxDocumentNesting arrays under a key are one too many, and one fewer is accepted below.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"100,000 nested arrays", nested(100000)},
        {"100,000 nested arrays under a key", nested(100000, R"({"x":)", "}")},
        {"deep inside a record", R"({"wares":[{"tags":)" + nested(100000) + "}]}"},
        {"deep objects", std::string(100000, '{')},
        {"one level too deep", nested(kMaxDocumentNesting, R"({"x":)", "}")},
        {"truncated", fullDocument().toJson().substr(0, 300)},
        {"empty", ""},
        {"trailing text", "{} x"},
        {"not an object", "[]"},
        {"a list that is text", R"({"notes":"x"})"},
        {"an element that is a list", R"({"wares":[[]]})"},
        {"an element that is a number", R"({"wares":[1]})"},
        {"database id a list", R"({"databaseId":[]})"},
        {"one bad record among good ones", R"({"wares":[)" + good + "," + R"({"wareName":5})" + "," + good + "]}"},
    };
    for (const auto& [name, text] : cases) EXPECT_THROW(readBackupDocument(text), RecordError) << name;
    EXPECT_NO_THROW(readBackupDocument(nested(kMaxDocumentNesting - 1, R"({"x":)", "}"))) << "the deepest allowed";
    // Cut short anywhere, inside a record, a text, an escape or a number, a document is refused, never read in part.
    const std::string whole = fullDocument().toJson();
    // The whole text ends with its closing brace, so each shorter prefix, from nothing to all but
    // the last byte, is an incomplete document.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(readBackupDocument(std::string_view(whole).substr(0, size)), RecordError) << size;
}

namespace {

// The refusal a document meets, or none when it is read.
std::optional<BackupRefusal> refusalOf(const std::string& text, const BackupLimits& limits = {}) {
    // Reads the text from memory and then from a stream, and returns the first refusal met, so an
    // empty result means that both readings went through. An exception that is no BackupRefusal is
    // not caught here and fails the test.
    try {
        readBackupDocument(text, limits);
        std::istringstream stream(text);
        readBackupDocument(stream, limits);
    } catch (const BackupRefusal& refusal) {
        return refusal;
    }
    return std::nullopt;
}

}  // namespace

// A text the restore would choke on later is refused with the record that holds it, wherever it stands in it.
TEST(BackupDocument, TextsOverTheLimitRefuseTheDocumentNamingTheRecord) {
    BackupLimits limits;
    limits.textBytes = 40;
    const std::string atLimit(40, 'a'), over(41, 'a');
    const auto letters = [](int n) {  // Arabic letters, two bytes each in UTF-8
        std::string text;
        for (int i = 0; i < n; ++i) text += "\u0627";
        return text;
    };
    // Written with escapes, as some writers do: "\u0627" is six characters for two bytes.
    const auto wareWith = [](const char* key, const std::string& text) {
        // The last argument of dump writes non-ASCII letters as escapes: 20 letters become 120
        // characters of JSON, yet count as 40 bytes and stay at the limit.
        Json map = ware("w-1").toMap();
        map[key] = text;
        return R"({"wares":[)" + map.dump(-1, ' ', true) + "]}";
    };
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::vector<std::string>> refusal;  // list, id, key
    };
    // The refusal names the record in the document's list together with the innermost key: a long
    // wareName in a bill's line gives the bill's id and "wareName". The id may stand after the
    // long text, so it has to be found past that point. Whatever cannot be named, such as a
    // missing id or a key that is itself too long, is given as empty text.
    const std::vector<Row> rows{
        {"a text at the limit", wareWith("description", atLimit), std::nullopt},
        {"escapes count as the bytes they stand for", wareWith("serial", letters(20)), std::nullopt},
        {"over it", wareWith("description", over), std::vector<std::string>{"wares", "w-1", "description"}},
        {"over it, the id after it", R"({"wares":[{"description":")" + over + R"(","wareID":"w-1"}]})",
         std::vector<std::string>{"wares", "w-1", "description"}},
        {"counted in UTF-8 bytes", R"({"notes":[{"noteId":"n-1","title":")" + letters(21) + R"("}]})",
         std::vector<std::string>{"notes", "n-1", "title"}},
        {"inside a line of a bill", R"({"bills":[{"billId":"b-1","purchases":[{"wareName":")" + over + R"("}]}]})",
         std::vector<std::string>{"bills", "b-1", "wareName"}},
        {"an older customer id", R"({"customers":[{"customerId":"u-9","name":")" + over + R"("}]})",
         std::vector<std::string>{"customers", "u-9", "name"}},
        {"a record without id", R"({"expenses":[{"description":")" + over + R"("}]})",
         std::vector<std::string>{"expenses", "", "description"}},
        {"a key", R"({"wares":[{")" + over + R"(":1}]})", std::vector<std::string>{"wares", "", ""}},
        {"the document's id", R"({"databaseId":")" + over + R"("})", std::vector<std::string>{"", "", "databaseId"}},
        {"under a key no list has", R"({"extra":{"a":")" + over + R"("}})", std::vector<std::string>{"extra", "", "a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto refusal = refusalOf(row.text, limits);
        ASSERT_EQ(refusal.has_value(), row.refusal.has_value());
        if (!refusal) continue;
        EXPECT_EQ(refusal->reason(), BackupRefusal::Reason::textTooLong);
        EXPECT_EQ((std::vector<std::string>{refusal->list(), refusal->recordId(), refusal->key()}), *row.refusal);
    }

    // The real limit: one mebibyte of text is a ware's, one byte more is not.
    const std::string mebibyte(std::size_t(1) << 20, 'x');
    Ware big = ware("w-big");
    big.description = mebibyte;
    DatabaseDorv document;
    document.wares = std::vector{big};
    EXPECT_EQ(readBackupDocument(document.toJson()).wares->at(0).description, mebibyte);
    big.description = mebibyte + "x";
    document.wares = std::vector{big};
    EXPECT_TRUE(refusalOf(document.toJson()).has_value());
    // ...and the writer makes no backup the reader would refuse.
    EXPECT_THROW(streamed(recordsOf(document)), BackupRefusal);
}

// A record is held to one measure of what it takes once read, by the writer
// and the reader alike: at the bound it is written and read, a byte over it
// neither, and the refusal names the list (and, writing, the record).
TEST(BackupDocument, ARecordOverWhatABackupHoldsIsRefusedByWriterAndReaderAlike) {
    Ware big = ware("w-big");
    big.description = std::string(3000, 'x');
    DatabaseDorv document;
    document.wares = std::vector{big};
    const std::string text = document.toJson();
    BackupLimits limits;
    // The bound comes from the measure itself: the ware is read once under the default limits and
    // bytes() tells what it takes. The test thus holds however that size is made up, and a bound
    // one byte lower must refuse the same ware.
    limits.recordBytes = readBackupElement(big.toMap().dump(), "wares", limits).bytes();
    EXPECT_FALSE(refusalOf(text, limits).has_value());
    EXPECT_NO_THROW(writeBackupDocument(recordsOf(document), [](std::string_view) {}, {}, limits));

    --limits.recordBytes;
    const auto read = refusalOf(text, limits);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->reason(), BackupRefusal::Reason::recordTooLarge);
    EXPECT_EQ(read->list(), "wares");
    // EXPECT_THROW would not give access to the refusal, whose reason, list and id are checked
    // here. Reaching ADD_FAILURE means that the writer accepted the record.
    try {
        writeBackupDocument(recordsOf(document), [](std::string_view) {}, {}, limits);
        ADD_FAILURE() << "written";
    } catch (const BackupRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::recordTooLarge);
        EXPECT_EQ((std::vector<std::string>{refusal.list(), refusal.recordId()}),
                  (std::vector<std::string>{"wares", "w-big"}));
    }
    // The bound of a book account holding copies of some 25,000 bills.
    EXPECT_EQ(BackupLimits().recordBytes, std::size_t(256) << 20);
}

// A key given twice would silently drop one of its values: the document is refused.
TEST(BackupDocument, AKeyGivenTwiceInOneObjectRefusesTheDocument) {
    const std::string w1 = ware("w-1").toMap().dump();
    std::string manyKeys = R"({"notes":[{"x":{)";
    // Writes k0 to k99, each followed by a comma, so that the second k7 can close the map. With 92
    // other keys between the two, comparing neighbours would not find the repetition.
    for (int i = 0; i < 100; ++i) manyKeys += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    manyKeys += R"("k7":0}}]})";
    const std::vector<std::tuple<const char*, std::string, std::string>> twice{
        {"in a record's map of many keys", manyKeys, "k7"},
        {"a list", R"({"wares":[)" + w1 + R"(],"wares":[]})", "wares"},
        {"the document's id", R"({"databaseId":"a","databaseId":"b"})", "databaseId"},
        {"a record's id", R"({"bills":[{"billId":"b-1","billId":"b-2"}]})", "billId"},
        {"inside a record", R"({"bills":[{"billId":"b-1","purchases":[{"cost":1,"cost":2}]}]})", "cost"},
        {"under a key no list has", R"({"extra":{"a":1,"a":2}})", "a"},
    };
    for (const auto& [name, text, key] : twice) {
        SCOPED_TRACE(name);
        const auto refusal = refusalOf(text);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->reason(), BackupRefusal::Reason::duplicateKey);
        EXPECT_EQ(refusal->key(), key);
    }
    EXPECT_FALSE(refusalOf(R"({"wares":[)" + w1 + "," + ware("w-2").toMap().dump() + R"(],"extra":{"wares":1}})"))
        << "the same key in different objects is no repetition";
    // Cuts out the seven characters of the second k7 with its comma. The search cannot hit the
    // first k7, whose value is 7, so a hundred different keys remain.
    EXPECT_FALSE(refusalOf(std::string(manyKeys).replace(manyKeys.find(R"(,"k7":0)"), 7, "")))
        << "a hundred different keys in one map";
}

namespace {

// A long list keeps its order, and the first failing element is the one
// reported, even when the text after it is broken too.
TEST(BackupDocument, StreamedReaderKeepsOrderAndReportsTheFirstFailure) {
    DatabaseDorv many;
    for (int i = 0; i < 1300; ++i) many.wares->push_back(ware("w" + std::to_string(i)));
    const std::string text = many.toJson();
    EXPECT_EQ(readBackupDocument(text).toMap(), DatabaseDorv::fromMap(Json::parse(text)).toMap());

    Json broken = Json::parse(text);
    broken["wares"][900]["unit"] = 5;  // no record takes a number for its unit
    const std::string whole = broken.dump();
    // Whole, and cut short after the failing element; a stream is parsed on
    // a thread of its own while the records are made.
    for (const std::size_t cutBy : {std::size_t{0}, std::size_t{40}}) {
        // Cutting 40 characters off the end leaves the failing ware whole but the document
        // unclosed, so there are two errors to find. The message must contain "unit", which shows
        // that the record's failure is reported and not the broken end.
        try {
            std::istringstream stream(whole.substr(0, whole.size() - cutBy));
            readBackupDocument(stream);
            ADD_FAILURE() << "a broken document was read, cut by " << cutBy;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find("unit"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
