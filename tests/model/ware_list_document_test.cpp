/*
 * Checks that ware lists survive being written and read back, and that bad ones are refused whole.
 * A list document is a JSON array whose elements are strings, each holding one ware's JSON. The
 * helpers derive such documents from one sample ware; the tests feed them to readWareList or
 * gather what writeWareList emits. A BackupRefusal is checked for its reason and for the key or
 * record it names, other bad input for a plain RecordError. The last test puts valueFromJson at
 * its nesting bound directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "account_fixtures.h"
#include "model/backup_refusal.h"
#include "model/json_fields.h"
#include "model/record_error.h"
#include "model/ware_list_document.h"

using namespace model;

namespace {

// Built through Ware::toMap(), so it can be compared with the toMap() of a ware that was read. The
// id is set even when it is empty, so a test that wants no id erases the key itself.
Json wareMap(const std::string& id) {
    Ware w;
    w.wareName = "چای";
    w.unit = "بسته";
    w.category = "نوشیدنی";
    w.cost = 1500;
    w.sale = 1350000;
    w.quantity = 3.0;
    w.date = fixtures::kDate;
    w.modifiedDate = fixtures::kLater;
    w.saleIndex = 0;  // what reading a ware back gives for none
    w.wareID = id;
    return w.toMap();
}

// A ware list of the given element texts.
std::string listOf(const std::vector<std::string>& elements) { return Json(elements).dump(); }

// A ware's JSON with `raw` spliced in before its closing brace, without the key `dropped`.
std::string withRaw(const std::string& raw, const char* dropped = "") {
    Json map = wareMap("w-1");
    // Erasing a key the map lacks does nothing. A spliced name that was not dropped then stands
    // twice in the text, which a Json object could not hold; hence the splice into the dumped
    // string.
    map.erase(dropped);
    std::string text = map.dump();
    // The insert goes in front of the last character, the closing brace: {"a":1} becomes
    // {"a":1,"sale":5}. The leading comma needs at least one member left in the map.
    text.insert(text.size() - 1, "," + raw);
    return text;
}

// Joins the pieces the writer hands to its sink. If the writer throws, the exception passes
// through and the partial text is lost with it.
std::string written(const std::vector<Ware>& wares) {
    std::vector<std::shared_ptr<const Ware>> shared;
    for (const auto& w : wares) shared.push_back(std::make_shared<const Ware>(w));
    std::string out;
    writeWareList(shared, [&](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace

TEST(WareListDocument, RoundTripsAndGivesAWareWithoutIdAFreshOne) {
    Json noId = wareMap("");
    noId.erase("wareID");
    const auto wares = readWareList(listOf({wareMap("w-1").dump(), noId.dump()}));
    ASSERT_EQ(wares.size(), 2u);
    EXPECT_EQ(wares[0].toMap(), wareMap("w-1"));
    ASSERT_TRUE(wares[1].wareID.has_value());
    EXPECT_FALSE(wares[1].wareID->empty());
    // The id given on the first read must be written out and kept: a second fresh id here would
    // make the maps differ.
    EXPECT_EQ(readWareList(written(wares))[1].toMap(), wares[1].toMap()) << "what is written reads back the same";
    EXPECT_TRUE(readWareList("[]").empty());
}

// Each of these would have crashed the import, changed a stored ware
// silently or left a shop that no backup can be made of.
TEST(WareListDocument, HostileElementsRefuseTheWholeList) {
    const std::string deep = std::string(30000, '[') + std::string(30000, ']');
    const std::string twoMiB(std::size_t(2) << 20, 'x');
    struct Row {
        const char* name;
        std::string document;
        std::optional<BackupRefusal::Reason> refusal;  // none: a plain RecordError
        std::string key;                               // the key the refusal names
    };
    // The saleHistory rows drop the sample's own key first, so that depth and not a duplicate is
    // what refuses them. The two "twice" rows leave the key in place on purpose.
    const std::vector<Row> rows{
        {"a sale history 30,000 lists deep", listOf({wareMap("w-0").dump(), withRaw(R"("saleHistory":)" + deep, "saleHistory")}),
         std::nullopt, ""},
        {"one level too deep", listOf({withRaw(R"("saleHistory":)" + std::string(kMaxJsonNesting, '[') +
                                                   std::string(kMaxJsonNesting, ']'),
                                               "saleHistory")}),
         std::nullopt, ""},
        {"the sale twice", listOf({withRaw(R"("sale":5)")}), BackupRefusal::Reason::duplicateKey, "sale"},
        {"the id twice", listOf({withRaw(R"("wareID":"w-2")")}), BackupRefusal::Reason::duplicateKey, "wareID"},
        {"a 2 MiB description", listOf({wareMap("w-0").dump(), [&] {
                                            Json big = wareMap("w-big");
                                            big["description"] = twoMiB;
                                            return big.dump();
                                        }()}),
         BackupRefusal::Reason::textTooLong, "description"},
        {"the list 30,000 lists deep", deep, std::nullopt, ""},
        {"an element that is a number", "[" + Json(wareMap("w-1").dump()).dump() + ",7]", std::nullopt, ""},
        {"an element that is a map", "[" + wareMap("w-1").dump() + "]", std::nullopt, ""},
        {"an element that is a list", R"(["[]"])", std::nullopt, ""},
        {"an element that is broken", R"(["{\"wareName\":"])", std::nullopt, ""},
        {"a backup document", R"({"wares":[]})", std::nullopt, ""},
        {"text after the list", "[] x", std::nullopt, ""},
        {"empty", "", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A row without a refusal fails if it gets a BackupRefusal, and a row with one fails if it
        // gets just a RecordError. Another kind of exception escapes and fails the whole test.
        try {
            readWareList(row.document);
            ADD_FAILURE() << "read";
        } catch (const BackupRefusal& refusal) {
            ASSERT_TRUE(row.refusal.has_value()) << refusal.what();
            EXPECT_EQ(refusal.reason(), *row.refusal);
            EXPECT_EQ(refusal.key(), row.key);
            EXPECT_EQ(refusal.list(), "wares");
        } catch (const RecordError& error) {
            EXPECT_FALSE(row.refusal.has_value()) << error.what();
        }
    }
}

TEST(WareListDocument, TheExportWritesNoWareTheImportWouldRefuse) {
    const std::string mib(std::size_t(1) << 20, 'x');
    struct Row {
        const char* name;
        std::function<void(Ware&)> change;
        BackupRefusal::Reason reason;
    };
    const Row rows[] = {
        {"a text over its bound", [&](Ware& w) { w.description = mib + "x"; }, BackupRefusal::Reason::textTooLong},
        {"texts at their bound, longer together than a ware's text", [&](Ware& w) {
             // Five texts of 1,048,576 bytes each pass the bound for one text, but come to 5 MiB
             // together.
             w.wareName = mib;
             w.unit = mib;
             w.category = mib;
             w.description = mib;
             w.serial = mib;
         }, BackupRefusal::Reason::recordTooLarge},
        {"a price beyond any shop's", [](Ware& w) { w.cost = 2e12; }, BackupRefusal::Reason::amountOutOfRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ware big = Ware::fromMap(wareMap("w-big"));
        row.change(big);
        try {
            // A good ware goes first, so the id in the refusal has to be that of the ware at fault
            // and not of the first one.
            written({Ware::fromMap(wareMap("w-1")), big});
            ADD_FAILURE() << "written";
        } catch (const BackupRefusal& refusal) {
            EXPECT_EQ(refusal.reason(), row.reason);
            EXPECT_EQ(refusal.recordId(), "w-big");
        }
    }
}

// The import's limit sits on the byte the export's does: a text of exactly
// 1 MiB is written and read back, one byte more is refused.
TEST(WareListDocument, ATextOfExactlyTheLimitIsReadOneByteMoreIsNot) {
    constexpr std::size_t kLimit = std::size_t(1) << 20;
    Ware at = Ware::fromMap(wareMap("w-at"));
    // The letter takes two bytes in UTF-8: 1,048,574 + 2 = 1,048,576, exactly the limit.
    at.description = std::string(kLimit - 2, 'x') + "ی";  // the last two bytes one letter
    const auto wares = readWareList(written({at}));
    ASSERT_EQ(wares.size(), 1u);
    EXPECT_EQ(wares[0].description, at.description);
    Json over = wareMap("w-over");
    // 1,048,575 + 2 = 1,048,577 bytes but 1,048,576 letters, so a limit counted in letters would
    // let it through. The document is built by hand because the writer refuses such a text.
    over["description"] = std::string(kLimit - 1, 'x') + "ی";
    try {
        readWareList(listOf({over.dump()}));
        ADD_FAILURE() << "read";
    } catch (const BackupRefusal& refusal) {
        EXPECT_EQ(refusal.reason(), BackupRefusal::Reason::textTooLong);
        EXPECT_EQ(refusal.recordId(), "w-over");
    }
}

TEST(JsonValues, AValueNestedTooDeepIsRefusedBeforeItIsBuilt) {
    // Each pass wraps the value in one more list: depth 1 is [] and depth 3 is [[[]]].
    const auto nested = [](int depth) {
        Json value = Json::array();
        for (int i = 1; i < depth; ++i) value = Json::array({std::move(value)});
        return value;
    };
    EXPECT_NO_THROW(valueFromJson(nested(kMaxJsonNesting)));
    EXPECT_THROW(valueFromJson(nested(kMaxJsonNesting + 1)), RecordError);
    // The object counts as a level too, so a value at the bound goes over it once it is inside a
    // map.
    EXPECT_THROW(valueFromJson(Json::object({{"x", nested(kMaxJsonNesting)}})), RecordError);
}
