#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "account_fixtures.h"
#include "model/backup_document_outline.h"
#include "model/backup_document_reader.h"
#include "model/record_error.h"

using namespace model;

namespace {

// The outline of a text fed in pieces of `piece` bytes: cuts may fall inside an escape or a key.
std::optional<std::vector<OutlineEntry>> outline(const std::string& text, std::size_t piece) {
    DocumentOutline o;
    for (std::size_t at = 0; at < text.size(); at += piece) o.feed(std::string_view(text).substr(at, piece));
    return o.entries();
}

// Each key with the text of its value, as the outline finds them.
std::string shown(const std::string& text, const std::vector<OutlineEntry>& entries) {
    std::string out;
    for (const auto& e : entries)
        out += e.key + "=" + text.substr(e.begin, e.end - e.begin) + (e.list ? " (list)" : "") + "; ";
    return out;
}

struct OutlineCase {
    const char* name;
    std::string text;
    std::optional<std::string> found;  // none: the text is no well-shaped object
};

TEST(DocumentOutline, FindsTheValuesOfTheDocumentsOwnKeysInAnyPieces) {
    const OutlineCase cases[] = {
        {"empty object", " {} ", ""},
        {"lists and a text",
         R"({"ledgers":[{"a":"]}"}],"wares" : [ {"n":"\"[{"} ,{"x":[1,{}]}] ,"databaseId":"09"})",
         R"(ledgers=[{"a":"]}"}] (list); wares=[ {"n":"\"[{"} ,{"x":[1,{}]}] (list); databaseId="09"; )"},
        {"numbers, literals and spaces", "{\n\"a\":12.5e3 ,\"b\":null,\"c\":{\"d\":[]}\t,\"e\":true}",
         R"(a=12.5e3; b=null; c={"d":[]}; e=true; )"},
        {"escaped key kept as written", R"({"w\u0061res":[],"x\\":[]})", R"(w\u0061res=[] (list); x\\=[] (list); )"},
        {"not an object", "[1]", std::nullopt},
        {"cut short inside a list", R"({"wares":[{"n":1})", std::nullopt},
        {"cut short inside a text", R"({"wares":[{"n":"abc)", std::nullopt},
        {"trailing bytes", R"({"a":1} x)", std::nullopt},
        {"missing colon", R"({"a" 1})", std::nullopt},
        {"comma before the end", R"({"a":1,})", std::nullopt},
        {"two values", R"({"a":1 "b":2})", std::nullopt},
    };
    for (const auto& c : cases)
        for (const std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(1) << 20}) {
            const auto entries = outline(c.text, piece);
            ASSERT_EQ(entries.has_value(), c.found.has_value()) << c.name << ", pieces of " << piece;
            if (entries) {
                EXPECT_EQ(shown(c.text, *entries), *c.found) << c.name << ", pieces of " << piece;
            }
        }
}

// The pass over whole blocks of 64 bytes inside a value must leave the
// block that closes a list of the document to the byte-wise pass, which
// marks where the list ends: here the closing bracket falls at every place
// of a block, after enough bytes inside the list for the blocks to be taken.
TEST(DocumentOutline, FindsTheEndOfAListWhereverItFallsInABlock) {
    for (std::size_t pad = 0; pad < 160; ++pad) {
        const std::string wares = R"([{"wareName":")" + std::string(pad, 'x') + R"(","tags":[[],{}]}])";
        // A long text after the list, so that the block closing it closes nothing else.
        const std::string id = "\"" + std::string(100, '0') + "\"";
        const std::string text = R"({"wares":)" + wares + R"(,"databaseId":)" + id + R"(,"bills":[]})" + std::string(70, ' ');
        for (const std::size_t piece : {std::size_t(1) << 20, std::size_t(7)}) {
            const auto entries = outline(text, piece);
            ASSERT_TRUE(entries.has_value()) << "pad " << pad << ", pieces of " << piece;
            EXPECT_EQ(shown(text, *entries), "wares=" + wares + " (list); databaseId=" + id + "; bills=[] (list); ")
                << "pad " << pad << ", pieces of " << piece;
        }
    }
}

// A long list is cut between its elements, about every kCutBytes, wherever the pieces end.
TEST(DocumentOutline, CutsALongListBetweenItsElements) {
    std::string text = R"({"wares":[)";
    // Texts with brackets, and now and then an escape, which blocks are passed over byte by byte for.
    for (int i = 0; i < 400000; ++i)
        text += std::string(i ? "," : "") + (i % 10 ? R"({"n":"a[b]{c}","x":[)" : R"({"n":"\"],[{\\","x":[)") +
                std::to_string(i) + R"(,{}]})";
    text += "]}";
    for (const std::size_t piece : {std::size_t(4093), std::size_t(1) << 20}) {
        const auto entries = outline(text, piece);
        ASSERT_TRUE(entries);
        const auto& cuts = entries->at(0).cuts;
        ASSERT_GE(cuts.size(), text.size() / kCutBytes - 1) << piece;
        std::uint64_t last = 0;
        for (const std::uint64_t cut : cuts) {
            EXPECT_EQ(text.substr(cut - 1, 3), "},{") << cut;
            EXPECT_GE(cut - last, kCutBytes) << cut;
            last = cut;
        }
    }
}

// Elements of one length, none with an escape: a block that closes one and
// opens the next is the only place a cut can fall.
TEST(DocumentOutline, CutsAListOfElementsOfOneLength) {
    for (const std::size_t length : {std::size_t(64), std::size_t(100), std::size_t(128)}) {
        const std::string padding(length - std::string(R"({"n":""})").size() - 1, 'a');
        std::string text = R"({"wares":[)";
        for (int i = 0; i < 300000; ++i) text += std::string(i ? "," : "") + R"({"n":")" + padding + R"("})";
        text += "]}";
        const auto entries = outline(text, std::size_t(1) << 20);
        ASSERT_TRUE(entries);
        const auto& cuts = entries->at(0).cuts;
        EXPECT_GE(cuts.size(), text.size() / kCutBytes - 1) << length;
        for (const std::uint64_t cut : cuts) ASSERT_EQ(text.substr(cut - 1, 3), "},{") << length << " at " << cut;
    }
}

TEST(DocumentOutline, TakesAListGivenOnceUnderItsKey) {
    const auto entries = *outline(R"({"wares":[],"notes":null,"bills":[],"bills":[]})", 7);
    EXPECT_TRUE(DocumentOutline::list(entries, "wares"));
    EXPECT_FALSE(DocumentOutline::list(entries, "notes")) << "not a list";
    EXPECT_FALSE(DocumentOutline::list(entries, "bills")) << "given twice";
    EXPECT_FALSE(DocumentOutline::list(entries, "customers")) << "not given";
}

// Reads a stretch of a list's elements as the file reader reads it apart.
DatabaseDorv stretch(const std::string& key, const std::string& elements, std::atomic<std::size_t>& counted) {
    std::istringstream in("{\"" + key + "\":[" + elements + "]}");
    return readBackupStretch(in, {}, counted);
}

// Lists read ahead in stretches stand in the document as empty lists, and
// their records are taken in where they stand, in order; the book accounts
// come from "ledgers" when it is given as a list, from "credits" otherwise.
TEST(DocumentReadAhead, TakesInTheListsReadAheadWhereTheyStand) {
    const std::string w1 = R"({"wareID":"w1","wareName":"a"})", w2 = R"({"wareID":"w2","wareName":"b"})";
    const auto ledger = [](const char* id) {
        Ledger l = fixtures::ledger({}, std::vector<Payment>{});
        l.ledgerId = id;
        return l.toMap().dump();
    };
    const std::string l1 = ledger("l1"), c1 = ledger("c1");
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::vector<std::string>>> ahead;  // key and its stretches
        std::vector<std::string> wares, ledgers;
    };
    const std::vector<Case> cases{
        {"wares in two stretches", R"({"wares":[],"notes":[{"noteId":"n1","title":"t"}]})", {{"wares", {w1, w2}}},
         {"w1", "w2"}, {}},
        {"credits ahead, ledgers null", R"({"credits":[],"ledgers":null})", {{"credits", {c1}}}, {}, {"c1"}},
        {"credits ahead, ledgers in the text", R"({"credits":[],"ledgers":[)" + l1 + "]}", {{"credits", {c1}}}, {},
         {"l1"}},
        {"both ahead", R"({"ledgers":[],"credits":[]})", {{"ledgers", {l1}}, {"credits", {c1}}}, {}, {"l1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListsReadAhead ahead;
        for (const auto& [key, stretches] : c.ahead) {
            std::atomic<std::size_t> counted{0};
            for (const auto& elements : stretches) ahead[key].push_back(stretch(key, elements, counted));
            EXPECT_EQ(counted, stretches.size()) << "the stretches of one list count together";
        }
        std::istringstream in(c.text);
        const DatabaseDorv read = readBackupDocument(in, {}, &ahead);
        std::vector<std::string> wares, ledgers;
        for (const auto& w : *read.wares) wares.push_back(*w.wareID);
        for (const auto& l : *read.ledgers) ledgers.push_back(*l.ledgerId);
        EXPECT_EQ(wares, c.wares);
        EXPECT_EQ(ledgers, c.ledgers);
    }
    std::istringstream in(R"({"wares":[],"notes":[{"noteId":"n1","title":"t"}]})");
    ASSERT_EQ(readBackupDocument(in).notes->size(), 1u);
}

// A list's bound holds for its stretches together.
TEST(DocumentReadAhead, StretchesOfOneListShareItsBound) {
    BackupLimits limits;
    limits.records.notes = 2;
    std::atomic<std::size_t> counted{0};
    std::istringstream first(R"({"notes":[{},{}]})"), second(R"({"notes":[{}]})");
    EXPECT_NO_THROW(readBackupStretch(first, limits, counted));
    EXPECT_THROW(readBackupStretch(second, limits, counted), RecordError);
}

}  // namespace
