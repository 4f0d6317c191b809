#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <istream>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "account_fixtures.h"
#include "model/backup_document_reader.h"
#include "model/backup_document_writer.h"
#include "model/backup_refusal.h"
#include "model/json_text_guard.h"
#include "model/ordered_hand_off.h"
#include "model/record_error.h"
#include "model/ware_list_document.h"

using namespace model;

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

// A text made as it is read, never held whole: `head`, then `filler`
// `times` times over, then `tail`; a test feeds hundreds of megabytes
// without a file or the memory to hold them.
class MadeText : public std::streambuf {
public:
    MadeText(std::string head, const std::string& filler, std::size_t times, std::string tail)
        : head_(std::move(head)), tail_(std::move(tail)), left_(times) {
        while (chunk_.size() < 65536) chunk_ += filler;
        perChunk_ = chunk_.size() / filler.size();
        fillerSize_ = filler.size();
    }

protected:
    int_type underflow() override {
        if (stage_ == 0) {
            stage_ = 1;
            if (!head_.empty()) return serve(head_.data(), head_.size());
        }
        if (stage_ == 1) {
            if (left_ > 0) {
                const std::size_t n = std::min(left_, perChunk_);
                left_ -= n;
                return serve(chunk_.data(), n * fillerSize_);
            }
            stage_ = 2;
            if (!tail_.empty()) return serve(tail_.data(), tail_.size());
        }
        return traits_type::eof();
    }

private:
    int_type serve(char* data, std::size_t size) {
        setg(data, data, data + size);
        return traits_type::to_int_type(*data);
    }

    std::string head_, tail_, chunk_;
    std::size_t left_, perChunk_ = 0, fillerSize_ = 0;
    int stage_ = 0;
};

std::string wareText(const std::string& id) {
    return Json{{"wareName", "چای"}, {"unit", "kg"}, {"category", "g"}, {"cost", 1}, {"sale", 2},
                {"quantity", 3},      {"date", "2024-03-20T14:05:09.120"},     {"wareID", id}}
        .dump();
}

DatabaseDorv readMade(MadeText text, const BackupLimits& limits = {}) {
    std::istream in(&text);
    return readBackupDocument(in, limits);
}

// What a read gives: "read N wares", else the failure's text.
template <class Read>
std::string outcome(Read&& read) {
    try {
        return "read " + std::to_string(read());
    } catch (const RecordError& error) {
        return error.what();
    }
}

}  // namespace

// The parser keeps every byte since the last text or number it read: the
// guard before it passes on only what a document needs, so that memory
// follows the records, not the bytes between them.
TEST(JsonTextGuard, PassesOnABoundedTextWhateverLiesBetweenTheRecords) {
    const std::string document = R"({"wares":[)" + wareText("w-1") + "]}";
    struct Row {
        const char* name;
        std::string filler;
        std::size_t times;
        std::size_t passedAtMost;  // bytes of the filler that reach the parser
    };
    const Row rows[] = {
        {"64 MiB of blanks", " \n\t\r", 16 * kMiB, JsonTextGuard::kKeptBlanks},
        {"a long text", "\"" + std::string(1000, 'x') + "\",", 1000, 1000 * 1003},
    };
    for (const Row& row : rows) {
        MadeText made("", row.filler, row.times, document);
        JsonTextGuard guard(made, kMiB, "T");
        std::string passed;
        char buffer[65536];
        for (std::streamsize n; (n = guard.sgetn(buffer, sizeof buffer)) > 0;) passed.append(buffer, std::size_t(n));
        EXPECT_LE(passed.size(), row.passedAtMost + document.size()) << row.name;
        EXPECT_TRUE(passed.ends_with(document)) << row.name;
    }
}

// A text is cut however it goes on past its bound: after a high half that
// no low half follows, in a run of high halves, or in continuation bytes
// that begin no character. The parser refuses each of these as well, but
// the guard's bound must not rest on it.
TEST(JsonTextGuard, CutsATextWhateverFollowsPastItsBound) {
    constexpr std::size_t kText = 1024;
    const std::size_t cut = 6 * (kText + 1) + 1;  // written bytes, as the guard counts them
    struct Row {
        const char* name;
        std::string head, filler;
    };
    const Row rows[] = {
        {"a lone high half, then letters", "\\ud800", "x"},
        {"high halves in a row", "", "\\ud800"},
        {"a high half before each letter", "", "\\ud800x"},
        {"continuation bytes", "a", "\x80"},
    };
    for (const Row& row : rows) {
        MadeText made(R"({"x":")" + row.head, row.filler, 4 * kMiB / row.filler.size(), R"("})");
        JsonTextGuard guard(made, kText, "T");
        std::size_t passed = 0;
        char buffer[65536];
        for (std::streamsize n; (n = guard.sgetn(buffer, sizeof buffer)) > 0;) passed += std::size_t(n);
        EXPECT_LE(passed, cut + 64) << row.name;
    }
}

// A document that is good but for the blanks around it (1 GiB of them in
// the bench) restores; texts and numbers pass as they were written.
TEST(HostileDocument, BlanksBetweenTheRecordsAreReadPast) {
    const std::string spaced = std::string(100, ' ') + "\n";
    const auto read = readMade(MadeText(R"({"wares":[)" + wareText("w-1") + ",", spaced, 512 * 1024,
                                        wareText("w-2") + R"(],"databaseId":  "a  b\n c"})"));
    ASSERT_EQ(read.wares->size(), 2u);
    EXPECT_EQ(*read.wares->at(1).wareID, "w-2");
    EXPECT_EQ(read.databaseId, "a  b\n c");
    // A pretty-printed document keeps its line and column in a parse error.
    EXPECT_NE(outcome([] { return readBackupDocument("{\n  \"wares\": [\n    x]}").wares->size(); }).find("line 3"),
              std::string::npos);
}

// Refused before the parser holds them (each row feeds tens of megabytes,
// the bench a gigabyte), and the failure names why.
TEST(HostileDocument, WhatNoDocumentHoldsIsRefusedBeforeItIsHeld) {
    struct Row {
        const char* name;
        std::string head, filler;
        std::size_t times;
        std::string tail, expected;
    };
    const std::string longKey = "a text under \"x\" is longer than a backup may hold";
    const Row rows[] = {
        {"a 16 MiB text", R"({"x":")", "x", 16 * kMiB, R"("})", longKey},
        // Every character whole at the cut: an escape, a pair of them, a letter of two bytes.
        {"a long text of escapes", R"({"x":")", "\\u00e9", 16 * kMiB, R"("})", longKey},
        {"a long text of escaped pairs", R"({"x":")", "\\ud83d\\ude00", 8 * kMiB, R"("})", longKey},
        {"a long text of two-byte letters", R"({"x":")", "ی", 16 * kMiB, R"("})", longKey},
        {"a long description", R"({"wares":[{"wareName":"w","description":")", "ab", 16 * kMiB, R"("}]})",
         "DatabaseDorv.wares: a text under \"description\""},
        {"a long key", R"({")", "k", 16 * kMiB, R"(":1})", "is longer than a backup may hold"},
        {"a long number", R"({"x":)", "1", 16 * kMiB, "}", "a number longer than 1024 characters"},
        {"a long run of literals", R"({"x":[)", "null,", 16 * kMiB, "null]}", "with no text between"},
        {"a long run of empty lists", R"({"x":[)", "[],", 16 * kMiB, "[]]}", "with no text between"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string got = outcome([&] { return readMade(MadeText(row.head, row.filler, row.times, row.tail)).wares->size(); });
        EXPECT_NE(got.find(row.expected), std::string::npos) << got;
    }
    std::string manyKeys = R"({"x":{)";
    for (int i = 0; i < 2000; ++i) manyKeys += "\"k" + std::to_string(i) + "\":1,";
    manyKeys += R"("end":1}})";
    EXPECT_NE(outcome([&] { return readBackupDocument(manyKeys).wares->size(); }).find("more than 1024 keys"),
              std::string::npos);
}

// One record of millions of small values would take 24 bytes for each two
// of text: it is refused as it grows past what a backup may hold, by the
// document's reader and a stretch's alike, before the rest is read.
TEST(HostileDocument, ARecordOfMillionsOfValuesIsRefusedAsItGrows) {
    BackupLimits limits;
    limits.recordBytes = kMiB;
    for (const char* filler : {"0,", "\"\",", "[],", "{},"}) {
        SCOPED_TRACE(filler);
        const auto made = [&] { return MadeText(R"({"wares":[{"wareName":"w","x":[)", filler, 16 * kMiB, "0]}]})"); };
        try {
            readMade(made(), limits);
            ADD_FAILURE() << "read";
        } catch (const BackupRefusal& refusal) {
            EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::recordTooLarge);
            EXPECT_EQ(refusal.list(), "wares");
            EXPECT_EQ(refusal.number(), 1u);
        }
        MadeText stretch = made();
        std::istream in(&stretch);
        std::atomic<std::size_t> counted = 0;
        EXPECT_THROW(readBackupStretch(in, limits, counted), BackupRefusal);
    }
}

// The parser hands records on in batches; records near their bound go on
// their own and only a few wait at a time, however fast the parser runs.
TEST(OrderedHandOff, WhatIsOnItsWayStaysWithinItsWeight) {
    struct Weighed {
        std::shared_ptr<std::atomic<int>> live;
        int index = 0;
        Weighed(std::shared_ptr<std::atomic<int>> counter, int i) : live(std::move(counter)), index(i) { ++*live; }
        Weighed(Weighed&& other) noexcept = default;
        Weighed& operator=(Weighed&&) = delete;
        ~Weighed() {
            if (live) --*live;
        }
    };
    const auto live = std::make_shared<std::atomic<int>>(0);
    int most = 0;
    std::vector<int> handled;
    HandOffBounds<Weighed> bounds;
    bounds.weigh = [](const Weighed&) { return std::size_t(10); };
    bounds.mostWeight = 40;
    OrderedHandOff<Weighed>::run(
        [&](const OrderedHandOff<Weighed>::Push& push) {
            for (int i = 0; i < 200; ++i) push(Weighed(live, i));
        },
        [&](Weighed& item) {
            most = std::max(most, live->load());
            handled.push_back(item.index);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        },
        std::move(bounds));
    ASSERT_EQ(handled.size(), 200u);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(handled[std::size_t(i)], i);
    // Four on their way, and one made and weighed while they wait.
    EXPECT_LE(most, 5);
}

// A map without "wareName" is no ware: a 3 KB file of bare maps must not
// fill the store with nameless wares. The record is named by its id, else
// by its place.
TEST(HostileDocument, AWareWithoutANameIsRefusedNamingIt) {
    const auto refusalOf = [](MadeText text) -> std::optional<BackupRefusal> {
        try {
            readMade(std::move(text));
        } catch (const BackupRefusal& refusal) {
            return refusal;
        }
        return std::nullopt;
    };
    const auto million = refusalOf(MadeText(R"({"wares":[)", "{},", 999999, "{}]}"));
    ASSERT_TRUE(million.has_value());
    EXPECT_EQ(million->reason(), BackupRefusal::Reason::missingField);
    EXPECT_EQ(million->list(), "wares");
    EXPECT_EQ(million->key(), "wareName");
    EXPECT_EQ(million->number(), 1u);
    EXPECT_STREQ(million->what(), "DatabaseDorv.wares[1]: a record without \"wareName\": the document is refused");

    for (const char* bad : {R"({"wareID":"w-9","unit":"kg"})", R"({"wareID":"w-9","wareName":null})",
                            R"({"wareID":"w-9","wareName":5})"}) {
        const auto named = refusalOf(MadeText(R"({"wares":[)" + wareText("w-1") + ",", " ", 1, std::string(bad) + "]}"));
        ASSERT_TRUE(named.has_value()) << bad;
        EXPECT_EQ(named->recordId(), "w-9") << bad;
    }
    // An empty name is still a name, as a ware may be saved with one.
    EXPECT_NO_THROW(readBackupDocument(R"({"wares":[{"wareName":""}]})"));
    // The other kinds already need more than a bare map; a note reads as an empty one.
    for (const char* list : {"customers", "bills", "ledgers", "credits", "expenses"})
        EXPECT_THROW(readBackupDocument(std::string(R"({")") + list + R"(":[{}]})"), RecordError) << list;
    EXPECT_EQ(readBackupDocument(R"({"notes":[{}]})").notes->size(), 1u);
}

// No list holds more records than a shop keeps; the bound is checked before
// each record is built, and named in the refusal.
TEST(HostileDocument, AListLongerThanAShopKeepsIsRefusedWithItsBound) {
    BackupLimits limits;
    limits.records.wares = 3;
    limits.records.notes = 2;
    const auto ofWares = [&](int n) {
        std::string text = R"({"wares":[)";
        for (int i = 0; i < n; ++i) text += (i ? "," : "") + wareText("w-" + std::to_string(i));
        return text + "]}";
    };
    EXPECT_EQ(readBackupDocument(ofWares(3), limits).wares->size(), 3u);
    try {
        readBackupDocument(ofWares(4), limits);
        ADD_FAILURE() << "read";
    } catch (const BackupRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::tooManyRecords);
        EXPECT_EQ(refusal.list(), "wares");
        EXPECT_EQ(refusal.number(), 3u);
    }
    EXPECT_THROW(readBackupDocument(R"({"notes":[{},{},{}]})", limits), BackupRefusal);
    // Nor is a backup or a ware list written that the restore would refuse.
    const auto four = [] {
        std::vector<std::shared_ptr<const Ware>> wares;
        for (int i = 0; i < 4; ++i) wares.push_back(std::make_shared<const Ware>(Ware::fromJson(wareText("w-" + std::to_string(i)))));
        return wares;
    }();
    std::string written;
    const auto sink = [&](std::string_view piece) { written += piece; };
    EXPECT_THROW(writeBackupDocument({.wares = four}, sink, {}, limits), BackupRefusal);
    EXPECT_THROW(writeWareList(four, sink, {}, limits), BackupRefusal);
    EXPECT_TRUE(written.empty());
    // The bounds of a shop two and a half times the largest the application is built for, and more.
    const BackupLimits shop;
    for (const auto& [list, bound] : std::vector<std::pair<const char*, std::size_t>>{
             {"wares", 250'000}, {"bills", 250'000}, {"expenses", 100'000}, {"customers", 50'000},
             {"ledgers", 50'000}, {"credits", 50'000}, {"notes", 50'000}})
        EXPECT_EQ(shop.records.of(list), bound) << list;
}

// Amounts no shop holds and dates no calendar has refuse the document by the
// record that holds them (its kind and id) and the field, wherever the value
// lies in it; amounts and years at their bounds are read.
TEST(HostileDocument, NumbersAndDatesNoShopHasAreRefusedByTheirRecord) {
    Json bill = fixtures::bill({fixtures::line(2000, 3)}, std::vector{fixtures::payment("cash", 500, "p-1")}).toMap();
    bill["billId"] = "b-1";
    const std::map<std::string, Json> records{{"wares", Json::parse(wareText("w-1"))},
                                              {"bills", bill},
                                              {"expenses", fixtures::payment("other", 70, "e-1").toMap()},
                                              {"customers", fixtures::person("Mina").toMap()}};
    // The list's one record with the value at `pointer` written as `raw`.
    const auto documentWith = [&](const std::string& list, const std::string& pointer, const std::string& raw) {
        Json record = records.at(list);
        record[Json::json_pointer(pointer)] = "@raw@";
        std::string text = Json{{list, Json::array({record})}}.dump();
        return text.replace(text.find("\"@raw@\""), 7, raw);
    };
    using Reason = BackupRefusal::Reason;
    struct Row {
        const char* list;
        std::string pointer, raw;
        std::optional<Reason> refusal;  // none: read
        std::string id, field;
    };
    const Row rows[] = {
        {"wares", "/cost", "1e308", Reason::amountOutOfRange, "w-1", "Ware.cost"},
        {"wares", "/quantity", "-1000000000000000000", Reason::amountOutOfRange, "w-1", "Ware.quantity"},
        {"wares", "/sale", "-1.7976931348623157e308", Reason::amountOutOfRange, "w-1", "Ware.sale"},
        {"wares", "/sale", "18446744073709551615", Reason::amountOutOfRange, "w-1", "Ware.sale"},
        {"wares", "/discount", "1e13", Reason::amountOutOfRange, "w-1", "Ware.discount"},
        {"wares", "/sortIndex", "1000000000001", Reason::amountOutOfRange, "w-1", "Ware.sortIndex"},
        {"bills", "/purchases/0/quantity", "1e308", Reason::amountOutOfRange, "b-1", "Purchase.quantity"},
        {"bills", "/billCashes", "[5,1e300]", Reason::amountOutOfRange, "b-1", "Bill.billCashes"},
        {"bills", "/payments/0/amount", "-1e18", Reason::amountOutOfRange, "b-1", "Payment.amount"},
        {"expenses", "/amount", "1.5e13", Reason::amountOutOfRange, "e-1", "Payment.amount"},
        {"wares", "/date", R"("2024-13-01T00:00:00.000")", Reason::impossibleDate, "w-1", "Ware.date"},
        {"wares", "/modifiedDate", R"("99999-03-20T14:05:09.120")", Reason::impossibleDate, "w-1", "Ware.modifiedDate"},
        {"customers", "/createDate", R"("2023-02-29T10:00:00")", Reason::impossibleDate, "u-1", "User.createDate"},
        {"bills", "/purchases/0/deliveryDate", R"("2024-03-20T25:00:00")", Reason::impossibleDate, "b-1",
         "Purchase.deliveryDate"},
        {"bills", "/billDate", R"("0000-01-01")", Reason::impossibleDate, "b-1", "Bill.billDate"},
        {"wares", "/cost", "1000000000000", std::nullopt, "", ""},
        {"wares", "/sale", "-1e12", std::nullopt, "", ""},
        {"bills", "/billDate", R"("9999-12-31T23:59:59.999")", std::nullopt, "", ""},
        {"bills", "/dueDate", R"("0001-01-01")", std::nullopt, "", ""},
        {"wares", "/date", R"("yesterday")", std::nullopt, "", ""},
    };
    for (const Row& row : rows) {
        const std::string document = documentWith(row.list, row.pointer, row.raw);
        SCOPED_TRACE(document);
        std::vector<std::function<void()>> reads{[&] { readBackupDocument(document); }, [&] {
                                                     std::istringstream in(document);
                                                     std::atomic<std::size_t> counted = 0;
                                                     readBackupStretch(in, {}, counted);
                                                 }};
        if (std::string(row.list) == "wares") {
            const std::string head = R"({"wares":[)";
            const std::string list = Json::array({document.substr(head.size(), document.size() - head.size() - 2)}).dump();
            reads.push_back([list] { readWareList(list); });
        }
        for (const auto& read : reads) {
            if (!row.refusal) {
                EXPECT_NO_THROW(read());
                continue;
            }
            try {
                read();
                ADD_FAILURE() << "read";
            } catch (const BackupRefusal& refusal) {
                EXPECT_EQ(refusal.reason(), *row.refusal) << refusal.what();
                EXPECT_EQ(refusal.list(), row.list);
                EXPECT_EQ(refusal.recordId(), row.id);
                EXPECT_EQ(refusal.key(), row.field);
            }
        }
    }
}

// The ware list's import reads by the same rules: blanks between its texts
// are passed over, a ware needs its name, and the list its bound.
TEST(HostileWareList, IsReadByTheDocumentsRules) {
    MadeText spaced("[" + Json(wareText("w-1")).dump() + ",", " ", 16 * kMiB, Json(wareText("w-2")).dump() + "]");
    EXPECT_EQ(readWareList(spaced).size(), 2u);
    MadeText bare("[", "\"{}\",", 999999, "\"{}\"]");
    try {
        readWareList(bare);
        ADD_FAILURE() << "read";
    } catch (const BackupRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::missingField);
        EXPECT_EQ(refusal.number(), 1u);
    }
    // An element longer than any ware's text is refused as it streams: a
    // text that unpacks to gigabytes, a ware of millions of tags.
    struct LongElement {
        std::string head, filler;
        std::size_t times;
        std::string tail;
    };
    const LongElement longElements[] = {
        {R"(["{\"wareName\":\"w\",\"description\":\")", "x", 64 * kMiB, R"(\"}"])"},
        {R"(["{\"wareName\":\"w\",\"tags\":[)", R"(\"\",)", 2'000'000, R"(\"\"]}"])"},
    };
    for (const auto& [head, filler, times, tail] : longElements) {
        SCOPED_TRACE(head);
        MadeText element(head, filler, times, tail);
        try {
            readWareList(element);
            ADD_FAILURE() << "read";
        } catch (const BackupRefusal& refusal) {
            EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::recordTooLarge) << refusal.what();
            EXPECT_EQ(refusal.number(), BackupLimits().wareTextBytes >> 20);
        }
    }
    BackupLimits limits;
    limits.records.wares = 1;
    try {
        readWareList("[" + Json(wareText("w-1")).dump() + "," + Json(wareText("w-2")).dump() + "]", limits);
        ADD_FAILURE() << "read";
    } catch (const BackupRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::tooManyRecords);
    }
}
