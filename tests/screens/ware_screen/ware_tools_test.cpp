/*
 * Checks the filtering, sorting, grouping, exporting and billing of wares against small lists
 * built in memory. A case describes a ware as a Spec, make() turns it into a shared constant Ware,
 * and the lists of these pointers go through WareTools, mostly by way of PreparedWares. Tables of
 * parameters cover the single rules of group, search, tag, sort and export bounds by comparing
 * names in order. The longer tests then compare a short cut, such as reused, patched or narrowed
 * results, with a plain or fresh computation over the same wares, so they need no expected lists
 * written by hand.
 */
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/services/search_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <set>

#include "support/case_names.h"

using namespace ware;
using model::DateTime;
using model::Ware;

namespace {

// Microseconds in one hour, 3,600,000,000. That is more than a 32-bit int holds, so the LL suffix
// is needed to make the product in 64 bits.
constexpr int64_t kHour = 3600LL * 1000000;
const DateTime kDay{1710930909120000, false};
// Negative hours give times before kDay, so at(-5) is five hours earlier and at(0) equals kDay
// itself.
DateTime at(int hours) { return {kDay.micros + hours * kHour, false}; }

// The fields a case sets; every other field as a new ware has it.
struct Spec {
    // Cases fill this struct with designated initializers, which C++ accepts only in the order of
    // declaration. Moving a field here breaks the cases that name it together with its neighbours.
    std::string name;
    std::string group = "Drinks";
    std::optional<std::string> serial;
    std::optional<std::string> description;
    std::optional<std::vector<std::string>> tags;
    model::Number quantity = 1;
    model::Number sale = 100;
    std::optional<model::Number> sale2;
    std::optional<int64_t> saleIndex;
    std::optional<double> discount;
    // Both dates default to the same instant, so wares that do not set them tie on the date keys
    // and a sort has to fall back on the given order.
    std::optional<DateTime> date = kDay;
    std::optional<DateTime> modified = kDay;
    std::optional<int64_t> sortIndex;
    // Left empty, the ware takes its name as its id. Lists that repeat names therefore set an id
    // of their own for each ware.
    std::string id;
};

WarePtr make(const Spec& s) {
    Ware w;
    w.wareName = s.name;
    w.unit = "piece";
    w.category = s.group;
    w.serial = s.serial;
    w.description = s.description;
    w.tags = s.tags;
    // The same cost for each ware; the export and bill tests below expect this 40 back.
    w.cost = 40;
    w.sale = s.sale;
    w.sale2 = s.sale2;
    w.saleIndex = s.saleIndex;
    w.discount = s.discount;
    w.quantity = s.quantity;
    w.date = s.date;
    w.modifiedDate = s.modified;
    w.sortIndex = s.sortIndex;
    w.wareID = s.id.empty() ? s.name : s.id;
    // The ware is constant from here on and shared by pointer. Comparing two WareLists thus
    // compares which objects they hold, not the values of their fields.
    return std::make_shared<const Ware>(w);
}

WareList makeAll(const std::vector<Spec>& specs) {
    WareList list;
    for (const auto& s : specs) list.push_back(make(s));
    return list;
}

// Reads the name without a check, which holds because make() sets one on each ware.
std::vector<std::string> names(const WareList& wares) {
    std::vector<std::string> out;
    for (const auto& w : wares) out.push_back(*w->wareName);
    return out;
}

using Names = std::vector<std::string>;
using Tags = std::vector<std::string>;

// Three wares covering the fields a search reads, in box order.
WareList catalogue() {
    // The tags "red", "Red" and "red " differ only by case or a trailing blank, so a tag
    // comparison that folded its text would keep too many wares. Qahve has an empty tag list
    // rather than none.
    return makeAll({
        {.name = "Chai Sabz", .serial = "SN-100", .description = "green tea", .tags = Tags{"red", "hot"}},
        {.name = "Qahve", .tags = Tags{}},
        {.name = "Pen", .group = "Office", .serial = "p 77", .tags = Tags{"Red"}},
        {.name = "چای سیاه", .group = "نوشیدنی", .description = "ایرانی", .tags = Tags{"red "}},
    });
}

// Callers pass the sort key "none", so the expected names can be written in catalogue order.
Names filtered(const WareQuery& query) {
    return names(WareTools::filterList(PreparedWares(catalogue()), query));
}

// ---- group ----

struct GroupCase {
    QString group;
    QString allGroupsValue;
    Names expected;
};

// Found by gtest through argument-dependent lookup, so a failing case shows readable text instead
// of the bytes of the struct. It has to stay in the namespace of GroupCase for that.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.group.toStdString() << " / " << c.allGroupsValue.toStdString(); }

class GroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTest, KeepsTheGroupInTheGivenOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(filtered({.sortKey = "none", .group = c.group, .allGroupsValue = c.allGroupsValue}), c.expected);
}

// Must follow the names and order of catalogue(); a ware added there belongs here too.
const Names kAll{"Chai Sabz", "Qahve", "Pen", "چای سیاه"};

INSTANTIATE_TEST_SUITE_P(
    Values, GroupTest,
    ::testing::Values(GroupCase{"همه", "همه", kAll},            // Persian texts
                      GroupCase{"همه", "All", kAll},            // English texts: the Persian word still counts
                      GroupCase{"All", "All", kAll},            // the English word under English texts
                      GroupCase{"All", "همه", {}},              // but not under the Persian texts
                      GroupCase{"selected", "همه", kAll},       // the caller passes its selection
                      GroupCase{"Office", "همه", {"Pen"}},
                      GroupCase{"نوشیدنی", "All", {"چای سیاه"}},
                      GroupCase{"office", "همه", {}},           // exact comparison
                      GroupCase{"Unknown", "همه", {}}),
    case_names::ByPrintedForm());

// ---- search ----

struct SearchCase {
    // No value means that no search was given, while an empty or blank text is a search that
    // filters nothing. Both are expected to keep the whole catalogue.
    std::optional<QString> search;
    Names expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << '"' << c.search.value_or("(none)").toStdString() << '"'; }

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsByNameSerialDescriptionOrGroup) {
    EXPECT_EQ(filtered({.search = GetParam().search, .sortKey = "none"}), GetParam().expected);
}

// Needle and texts are compared after folding: " ai s " becomes "ais", which lies inside
// "chaisabz", and the serial "p 77" becomes "p77". "abzsn" would be found if the name "chaisabz"
// and the serial "sn-100" were joined with nothing between them, so that row guards the border
// between fields.
INSTANTIATE_TEST_SUITE_P(
    Values, SearchTest,
    ::testing::Values(SearchCase{std::nullopt, kAll},
                      SearchCase{"", kAll},
                      SearchCase{"    ", kAll},                  // blanks alone apply no search
                      SearchCase{" \t ", kAll},                  // nor other white space
                      SearchCase{"CHAISABZ", {"Chai Sabz"}},     // case and blanks do not count
                      SearchCase{" ai s ", {"Chai Sabz"}},
                      SearchCase{"sn-1", {"Chai Sabz"}},         // serial
                      SearchCase{"p77", {"Pen"}},                // blanks inside the serial too
                      SearchCase{"Green Tea", {"Chai Sabz"}},    // description
                      SearchCase{"rinks", {"Chai Sabz", "Qahve"}},  // group
                      SearchCase{"ایرانی", {"چای سیاه"}},
                      SearchCase{"چای", {"چای سیاه"}},
                      SearchCase{"abzsn", {}},                   // no match across two fields
                      SearchCase{"null", {}},                    // a missing field is the empty text
                      SearchCase{"zzz", {}}),
    case_names::ByPrintedForm());

// ---- tags ----

struct TagCase {
    std::optional<QStringList> tags;
    Names expected;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << (c.tags ? c.tags->join(",").toStdString() : "(none)"); }

class TagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(TagTest, KeepsWaresCarryingOneOfTheTagsExactly) {
    EXPECT_EQ(filtered({.sortKey = "none", .tags = GetParam().tags}), GetParam().expected);
}

// Several tags are joined by "or": "hot" brings in Chai Sabz and "Red" brings in Pen, in catalogue
// order and not in the order of the tags.
INSTANTIATE_TEST_SUITE_P(Values, TagTest,
                         ::testing::Values(TagCase{std::nullopt, kAll},
                                           TagCase{QStringList{}, kAll},  // an empty list filters nothing
                                           TagCase{QStringList{"red"}, {"Chai Sabz"}},
                                           TagCase{QStringList{"Red"}, {"Pen"}},
                                           TagCase{QStringList{"red "}, {"چای سیاه"}},
                                           TagCase{QStringList{"hot", "Red"}, {"Chai Sabz", "Pen"}},
                                           TagCase{QStringList{"nobody"}, {}}),
    case_names::ByPrintedForm());

TEST(PreparedWares, NormaliseEveryScriptAsTheSearchDoes) {
    // Persian and ASCII take a short cut; every other text must come out the
    // same as through the general route.
    const std::vector<std::string> texts{"Chai SABZ 12", "چای\u200cسبز  ۱۲", "ÉCOLE Ünï", "ΑΒΓ δ", "İstanbul",
                                         "Tea \U0001F375 Ω", "\xff\xfe AB", "\xc0\xa0x", "\xe0\x98\x80y", "ab\xd8"};
    // The texts mix a half-space, Persian digits, accented and Greek letters, a Turkish capital
    // and a character outside the 16-bit range. The last four are ill-formed UTF-8, where a
    // hand-written decoder could easily part from Qt's.
    for (const auto& text : texts) {
        const PreparedWares prepared(makeAll({{.name = text, .group = text}}));
        // The expected key goes through QString, so Qt decides what ill-formed bytes become and
        // the prepared key has to agree with it.
        const QString expected = searchKey(QString::fromStdString(text));
        EXPECT_EQ(QString::fromStdU16String(std::u16string(prepared.nameKey(0))), expected) << text;
        // The group was given the same text as the name and is expected at the end of the search
        // text, so this checks the folding of a second field. Placing another field after the
        // group would break it.
        EXPECT_TRUE(prepared.searchText(0).ends_with(std::u16string(expected.toStdU16String()))) << text;
    }
}

TEST(FilterList, GroupSearchAndTagsCombine) {
    // The group leaves Chai Sabz and Qahve, both of which contain an "a", and the tags then drop
    // Qahve, whose list is empty. Pen carries "Red" but falls at the group.
    EXPECT_EQ(filtered({.search = "a", .sortKey = "none", .group = "Drinks", .tags = QStringList{"red", "Red"}}),
              Names{"Chai Sabz"});
}

TEST(FilterList, AWareWithoutTagsNeverPassesATagFilter) {
    const auto wares = makeAll({{.name = "bare"}});
    // This ware has no tag list at all, the case beside the empty list of Qahve in the catalogue.
    EXPECT_TRUE(WareTools::filterList(wares, {.tags = QStringList{"red"}}).empty());
}

// ---- sort ----

// Wares whose every sort value is distinct, and ties and missing values where
// the case says so; given in this order.
WareList sortable() {
    // "b tea" and "Btea" agree in folded name, price, both dates and place, and stand first and
    // last. An unstable sort or a wrong reversal would show in their order. Only their quantities,
    // 5 and -1, tell them apart.
    return makeAll({
        {.name = "b tea", .quantity = 5, .sale = 300, .date = at(2), .modified = at(-5), .sortIndex = 2},
        {.name = "A coffee", .quantity = 2.5, .sale = 100, .date = at(3), .modified = std::nullopt, .sortIndex = {}},
        {.name = "c  juice", .quantity = 9, .sale = 1000, .discount = 90, .date = at(1), .modified = at(-1),
         .sortIndex = 0},
        {.name = "Milk", .quantity = 5, .sale = 200, .sale2 = 500, .saleIndex = 1, .date = std::nullopt,
         .modified = at(-3), .sortIndex = 1},
        {.name = "Btea", .quantity = -1, .sale = 300, .date = at(2), .modified = at(-5), .sortIndex = 2},
    });
}

struct SortCase {
    QString key;
    bool reversed;
    Names expected;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.key.toStdString() << (c.reversed ? " reversed" : ""); }

class SortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortTest, OrdersByTheKeyWithTiesInTheGivenOrder) {
    const auto& c = GetParam();
    const WareList given = sortable();
    // Reversal turns the finished order round, ties included: by name, "b tea" stands before
    // "Btea", and reversed it stands after. Negating the comparison in a stable sort would leave
    // the tied pair as given and fail these rows.
    EXPECT_EQ(names(WareTools::filterList(given, {.sortKey = c.key, .reversed = c.reversed})), c.expected);
}

// Quantity runs from highest to lowest: 9, 5, 5, 2.5, -1, with "b tea" before Milk because it was
// given first. The price of "c  juice" is 1000 less 90 percent, so 100, which ties with "A
// coffee". Keys are matched by case, so "Name" is unknown, yet reversal still applies to it.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortTest,
    ::testing::Values(
        // lower case, blanks removed, code units: "acoffee" < "btea" = "btea" < "cjuice" < "milk"
        SortCase{"name", false, {"A coffee", "b tea", "Btea", "c  juice", "Milk"}},
        SortCase{"name", true, {"Milk", "c  juice", "Btea", "b tea", "A coffee"}},
        SortCase{"quantity", false, {"c  juice", "b tea", "Milk", "A coffee", "Btea"}},
        // newest first; a ware made without a date counts as made in 1999
        SortCase{"createdDate", false, {"A coffee", "b tea", "Btea", "c  juice", "Milk"}},
        SortCase{"createdDate", true, {"Milk", "c  juice", "Btea", "b tea", "A coffee"}},
        // a ware never modified counts as modified now: first, or last reversed
        SortCase{"modifiedDate", false, {"A coffee", "c  juice", "Milk", "b tea", "Btea"}},
        SortCase{"modifiedDate", true, {"Btea", "b tea", "Milk", "c  juice", "A coffee"}},
        // a ware without a place sorts between places 0 and 1
        SortCase{"custom", false, {"c  juice", "A coffee", "Milk", "b tea", "Btea"}},
        // final price after discount, highest first: 500 (sale 2), 300, 300, 100, 100
        SortCase{"price", false, {"Milk", "b tea", "Btea", "A coffee", "c  juice"}},
        // an unknown key, a label among them, keeps the given order
        SortCase{"نام", false, {"b tea", "A coffee", "c  juice", "Milk", "Btea"}},
        SortCase{"Name", true, {"Btea", "Milk", "c  juice", "A coffee", "b tea"}}),
    case_names::ByPrintedForm());

TEST(FilterList, AWareModifiedInTheFutureStaysBeforeOneNeverModified) {
    // A whole day ahead, so the clock cannot pass it between this line and the sort, which takes
    // the present for the ware never modified.
    const DateTime future{model::now().micros + 24 * kHour, false};
    // The ware never modified is given first on purpose: if future times were cut down to the
    // present, the two would tie and the given order would put "never" in front.
    const auto given = makeAll({{.name = "never", .modified = std::nullopt}, {.name = "future", .modified = future}});
    EXPECT_EQ(names(WareTools::filterList(given, {.sortKey = "modifiedDate"})), (Names{"future", "never"}));
}

TEST(FilterList, LeavesTheGivenListAndWaresAlone) {
    const WareList given = sortable();
    const WareList copy = given;
    const WareList sorted = WareTools::filterList(given, {.sortKey = "name"});
    // Compares pointers, so it catches a list reordered in place; the wares themselves are
    // constant.
    EXPECT_EQ(given, copy);
    // "A coffee", second in the given list, comes first by name and has to be the very same
    // object, not a copy.
    EXPECT_EQ(sorted.front().get(), given[1].get());  // the same ware objects
}

TEST(FilterList, PreparedWaresAnswerEveryQueryAlike) {
    // One preparation serves many keystrokes and keys; each answer is what a
    // fresh preparation gives.
    const WareList given = sortable();
    // Built once outside the loops, so whatever one query leaves behind in it is there for the
    // next. The other side of the comparison starts from the plain list each time.
    const PreparedWares prepared(given);
    for (const QString& key : WareSortKey::all)
        for (const QString search : {"", "t", "tea", "x"})
            for (const bool reversed : {false, true}) {
                // The search "tea" finds two wares and "x" finds none, so a sorted, a narrowed and
                // an empty answer are each compared for every key.
                const WareQuery query{.search = search, .sortKey = key, .reversed = reversed};
                EXPECT_EQ(WareTools::filterList(prepared, query), WareTools::filterList(given, query))
                    << key.toStdString() << " " << search.toStdString();
            }
}

TEST(FilterList, AFewPassingWaresTakeTheOrderOfTheWholeList) {
    // A search that leaves few wares sorts them alone; the order must be the
    // one the whole list has, ties, missing values and reversal included.
    std::vector<Spec> specs;
    // The different divisors make ties and missing values fall together in many ways. Where i is a
    // multiple of 4 but not of 5, the ware is modified 9000 days after kDay, in the future, and so
    // belongs before those never modified.
    for (int i = 0; i < 200; ++i)
        specs.push_back({.name = (i % 23 == 0 ? "few " : "many ") + std::to_string(i % 5),
                         .group = i % 3 == 0 ? "x" : "y",
                         .quantity = i % 4,
                         .sale = 10 * (i % 6),
                         .date = i % 9 == 0 ? std::nullopt : std::optional(at(i % 8)),
                         .modified = i % 5 == 0 ? std::nullopt : std::optional(at(i % 4 == 0 ? 24 * 9000 : -(i % 6))),
                         .sortIndex = i % 10 == 0 ? std::nullopt : std::optional<int64_t>(i % 3),
                         .id = std::to_string(i)});
    const PreparedWares prepared(makeAll(specs));
    const auto isFew = [](const WarePtr& w) { return w->wareName->starts_with("few"); };
    for (const QString& key : WareSortKey::all)
        for (const bool reversed : {false, true})
            for (const QString group : {"همه", "x"}) {
                // The expected list is cut from the full sorted answer after sorting, while the
                // tested query searches first and sorts only what is left.
                WareList expected;
                for (const auto& w : WareTools::filterList(prepared, {.sortKey = key, .group = group, .reversed = reversed}))
                    if (isFew(w)) expected.push_back(w);
                const auto few = WareTools::filterList(prepared, {.search = "few", .sortKey = key, .group = group, .reversed = reversed});
                // Makes sure the case really is one of few wares. Multiples of 23 below 200 are 0
                // to 184, so 9 wares pass, against 200 / 16 = 12 in whole numbers; in group "x"
                // only 0, 69 and 138 remain. Changing the counts above may lose this margin.
                ASSERT_LT(few.size(), prepared.size() / 16);
                EXPECT_EQ(few, expected) << key.toStdString() << (reversed ? " reversed" : "");
            }
}

TEST(FilterList, PatchedPreparedWaresAnswerAsAFreshPreparation) {
    // A list open over the box takes one changed ware at a time; every query
    // afterwards must answer as a preparation made anew, whether the orders,
    // texts and groups were made before the changes or only after them.
    std::vector<Spec> specs;
    for (int i = 0; i < 120; ++i)
        specs.push_back({.name = "ware " + std::to_string(i % 17),
                         .group = i % 3 == 0 ? "x" : "y",
                         .tags = i % 4 == 0 ? std::optional(Tags{"t" + std::to_string(i % 3)}) : std::nullopt,
                         .quantity = i % 4,
                         .sale = 10 * (i % 6),
                         .date = i % 9 == 0 ? std::nullopt : std::optional(at(i % 8)),
                         .modified = i % 5 == 0 ? std::nullopt : std::optional(at(-(i % 6))),
                         .sortIndex = i % 10 == 0 ? std::nullopt : std::optional<int64_t>(i % 3),
                         .id = std::to_string(i)});
    // The group "new group" and the tag "t9" occur in no ware at first. Their queries come out
    // empty before the changes and must find wares afterwards, which catches a stale group or tag
    // answer.
    const auto queries = [] {
        std::vector<WareQuery> all;
        for (const QString& key : WareSortKey::all)
            for (const QString group : {"همه", "x", "new group"})
                for (const QString search : {"", "ware 1"})
                    for (const bool reversed : {false, true}) {
                        all.push_back({.search = search, .sortKey = key, .group = group, .reversed = reversed});
                        all.push_back({.sortKey = key, .group = group, .tags = QStringList{"t1", "t9"}});
                    }
        return all;
    }();
    // Texts given ready (as the ware index folded them) are patched too,
    // whether a search has copied them yet or not.
    const auto folded = [](const WareList& wares) {
        std::vector<PreparedWares::Folded> texts;
        for (const auto& ware : wares) texts.push_back(services::WareIndex::folded(*ware));
        return texts;
    };
    // Runs all four pairs of "queried before the changes" and "texts handed in ready", since a
    // patch has to keep up with whatever has been built by then and must not depend on what has
    // not.
    for (const auto& [warm, given] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        // A plain list that takes each change alongside the patched object. A fresh preparation is
        // built from it at the end.
        WareList mirror = makeAll(specs);
        // The folded texts are matched to the wares by position, so they are made from the same
        // list in the same order.
        PreparedWares patched = given ? PreparedWares(mirror, folded(mirror)) : PreparedWares(mirror);
        // The answers are dropped; the queries run only so that the changes below meet an object
        // already in use.
        if (warm)
            for (const auto& query : queries) WareTools::filterPositions(patched, query);
        // The patched object gets the pointer just stored in the mirror, not a second make() of
        // the same spec. The final comparison is by pointer and would fail on equal copies.
        const auto change = [&](std::size_t i, Spec spec) {
            mirror[i] = make(spec);
            patched.replace(i, mirror[i]);
        };
        // The position may equal the size, which appends. Later wares move up by one in both
        // lists, so the two have to be changed in step.
        const auto add = [&](std::size_t i, Spec spec) {
            mirror.insert(mirror.begin() + std::ptrdiff_t(i), make(spec));
            patched.insert(i, mirror[i]);
        };
        const auto remove = [&](std::size_t i) {
            mirror.erase(mirror.begin() + std::ptrdiff_t(i));
            patched.erase(i);
        };
        // Brings in the first ware of "new group" and the first to carry "t9", moving a ware out
        // of one group and into another.
        change(5, {.name = "ware 1 renamed", .group = "new group", .tags = Tags{"t9"}, .quantity = 50, .modified = at(3)});
        change(0, {.name = "aaa", .modified = std::nullopt, .sortIndex = 1});
        add(0, {.name = "ware 1 first", .group = "x", .sale = 999, .modified = at(1), .id = "n0"});
        add(60, {.name = "middle", .group = "new group", .tags = Tags{"t1"}, .date = std::nullopt, .id = "n1"});
        add(mirror.size(), {.name = "ware 1 last", .modified = at(-2), .id = "n2"});
        // With "n0" in front, position 10 holds the ware made from specs[9]. The next two removals
        // take out "n0" and "n2" again, so wares added by a patch are also erased by one, and 120
        // remain.
        remove(10);
        remove(0);
        remove(mirror.size() - 1);
        // After the removals, position 30 holds the ware made from specs[31], so this puts an
        // equal ware in its place. Nothing changes in the order, but the answers must now hold the
        // new object.
        change(30, specs[31]);
        const PreparedWares fresh(mirror);
        for (const auto& query : queries)
            ASSERT_EQ(WareTools::filterList(patched, query), WareTools::filterList(fresh, query))
                << (warm ? "warm " : "cold ") << (given ? "given " : "") << query.sortKey.toStdString() << " " << query.group.toStdString();
    }
}

TEST(FilterList, LetterSetsKeepWhatThePlainSearchFinds) {
    // The search tests each ware's letters before its text; over a table of
    // Persian with half-spaces, the Arabic yeh and kaf, both kinds of digits
    // and Latin, every needle of one or two letters keeps the wares a plain
    // search of every text keeps, before and after wares change.
    const std::vector<std::string> parts = {"میز‌تحریر", "كيف", "يخچال", "۱۴۰۲", "٣٥", "ab-12", "گلدان", "ژاکت ی",
                                            "café", "مَدرسه", "ك ي ى", "Tea", "۰۹۱۲"};
    std::vector<Spec> specs;
    // There are 13 parts, a prime number, so the steps of 7 and 5 still pass through all of them
    // and pair them differently in name and group. One ware in four also has a serial.
    for (std::size_t i = 0; i < 90; ++i)
        specs.push_back({.name = parts[i % parts.size()] + parts[(i * 7 + 3) % parts.size()],
                         .group = parts[(i * 5) % parts.size()],
                         .serial = i % 4 ? std::nullopt : std::optional(parts[(i + 2) % parts.size()]),
                         .id = std::to_string(i)});
    WareList mirror = makeAll(specs);
    PreparedWares prepared(mirror);
    // Needles given as they are, beside those cut from the parts. "q" and "ظ" occur in no part, so
    // nothing should be kept for them.
    std::set<QString> needles{"q", "é", "ِ", "ظ"};
    for (const auto& part : parts) {
        // Needles are cut from the folded key because the texts they are looked up in are folded
        // too.
        const QString key = searchKey(QString::fromStdString(part));
        for (qsizetype i = 0; i < key.size(); ++i) {
            needles.insert(key.mid(i, 1));
            // At the last letter this yields one letter again, and the set drops the repeat.
            needles.insert(key.mid(i, 2));
        }
    }
    const auto expectPlain = [&](const char* when) {
        for (const QString& needle : needles) {
            // Starts with every position, since keepFound narrows the list it is given in place.
            std::vector<uint32_t> kept(prepared.size());
            std::iota(kept.begin(), kept.end(), 0u);
            WareTools::keepFound(prepared, needle, kept);
            const std::u16string wanted = needle.toStdU16String();
            std::vector<uint32_t> plain;
            for (uint32_t i = 0; i < prepared.size(); ++i)
                if (prepared.searchText(i).find(wanted) != std::u16string_view::npos) plain.push_back(i);
            // ASSERT leaves only this lambda, so a failure in the fresh pass does not stop the
            // wares from being changed and compared again. It also requires the lambda to return
            // void.
            ASSERT_EQ(kept, plain) << when << " \"" << needle.toStdString() << '"';
        }
    };
    expectPlain("fresh");
    // The new texts again mix Arabic and Persian letters and a half-space. Replacing, inserting
    // and erasing each happen once, so the letters kept for a ware have to move along with its
    // position.
    prepared.replace(3, make({.name = "كيك ۷", .group = "ی", .id = "3"}));
    prepared.insert(0, make({.name = "یخ‌چال", .id = "n0"}));
    prepared.erase(40);
    expectPlain("patched");
}

TEST(SearchSteps, TypingNarrowsAsAFreshFilterWould) {
    // Letters typed, taken back and typed anew, with the order, the group or
    // the wares changed between them: each answer is the one a fresh filter
    // of every ware gives.
    std::vector<Spec> specs;
    for (int i = 0; i < 150; ++i)
        specs.push_back({.name = (i % 3 ? "chai " : "qand ") + std::to_string(i % 13),
                         .group = i % 4 == 0 ? "x" : "y",
                         .serial = i % 7 == 0 ? std::optional<std::string>("ch" + std::to_string(i)) : std::nullopt,
                         .sale = 5 * (i % 9),
                         .modified = at(-(i % 11)),
                         .id = std::to_string(i)});
    PreparedWares wares(makeAll(specs));
    // Carries the steps from one query to the next, so the order of the queries below is part of
    // the test. The comparison in expectFresh keeps nothing in it.
    SearchSteps steps;
    const auto expectFresh = [&](const WareQuery& query) {
        EXPECT_EQ(steps.filter(wares, query), WareTools::filterPositions(wares, query))
            << query.search.value_or("-").toStdString() << " " << query.sortKey.toStdString();
    };
    WareQuery query{.sortKey = WareSortKey::price};
    // Going back has to bring wares back: number 21 is "qand 8" with the serial "ch21", found by
    // "c" and "ch", lost at "cha" and due again at the later "c". The blank text lifts the search,
    // and "Ch" folds to the same needle as "ch".
    for (const QString typed : {"", "c", "ch", "cha", "chai 1", "chai 12", "chai 1", "cha", "c", "  ", "ch", "Ch"}) {
        query.search = typed;
        expectFresh(query);
    }
    query.group = "x";
    expectFresh(query);
    query.reversed = true;
    // Order and search change together here, so neither may be answered from a step made for the
    // old order.
    query.search = "chai 1";
    expectFresh(query);
    // A ware changed under the list: the steps made before it no longer hold.
    wares.replace(4, make({.name = "chai 12 new", .group = "x", .id = "4"}));
    // Needed after each change to the wares and before the next filter. Ware 4 was "chai 4" and
    // did not match "chai 1"; as "chai 12 new" it does, and positions narrowed earlier would miss
    // it.
    steps.clear();
    expectFresh(query);
    // Shorter than the search before it, so the answer has to grow instead of being narrowed from
    // the last one.
    query.search = "chai";
    expectFresh(query);
}

// ---- groups, labels ----

TEST(SortGroups, GroupsByFirstSightKeepingListOrder) {
    const auto given = makeAll({{.name = "a", .group = "x"},
                                {.name = "b", .group = "y"},
                                {.name = "c", .group = "x"},
                                {.name = "d", .group = "z"},
                                {.name = "e", .group = "y"}});
    // Group "x" is seen first and collects a and c, "y" follows with b and e, and "z" ends with d.
    // Groups are not sorted by name.
    EXPECT_EQ(names(WareTools::sortGroups(given)), (Names{"a", "c", "b", "e", "d"}));
}

TEST(SaleFieldLabel, ReadsTheShopsThreeLabels) {
    model::Shop shop;
    shop.saleLabel1 = "عمده";
    shop.saleLabel3 = "همکار";
    EXPECT_EQ(WareTools::getSaleFieldLabel(0, shop), "عمده");
    // The index counts from zero, so 1 means saleLabel2, which this shop has not set. An unset
    // label and an index outside 0 to 2 both give no value.
    EXPECT_EQ(WareTools::getSaleFieldLabel(1, shop), std::nullopt);
    EXPECT_EQ(WareTools::getSaleFieldLabel(2, shop), "همکار");
    EXPECT_EQ(WareTools::getSaleFieldLabel(3, shop), std::nullopt);
    EXPECT_EQ(WareTools::getSaleFieldLabel(-1, shop), std::nullopt);
}

// ---- export ----

WareList exportable() {
    // "edge" lies exactly on the bound at(0) that the cases use. "never" sets no creation date and
    // so takes kDay, which is the same instant, and has no modified date at all.
    return makeAll({{.name = "old", .serial = "s1", .description = "d1", .sale2 = 7, .date = at(-10),
                     .modified = at(-10), .sortIndex = 3},
                    {.name = "edge", .group = "Office", .date = at(0), .modified = at(0)},
                    {.name = "new", .date = at(5), .modified = at(5)},
                    {.name = "never", .modified = std::nullopt}});
}

struct ExportCase {
    QString group;
    std::optional<DateTime> createdAfter;
    std::optional<DateTime> modifiedAfter;
    Names expected;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.group.toStdString(); }

class ExportBoundsTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportBoundsTest, BoundsAreStrict) {
    const auto& c = GetParam();
    const auto out = WareTools::filterForExport(exportable(), c.group, "All", c.createdAfter, {}, c.modifiedAfter);
    Names got;
    for (const auto& w : out) got.push_back(*w.wareName);
    EXPECT_EQ(got, c.expected);
}

// With both bounds given, a ware must pass both: at(-11) lets the creation date of "never"
// through, but the missing modified date still drops it. With only createdAfter at at(0), "edge"
// and "never" both sit on the bound and only "new" is left.
INSTANTIATE_TEST_SUITE_P(
    Values, ExportBoundsTest,
    ::testing::Values(ExportCase{"همه", std::nullopt, std::nullopt, {"old", "edge", "new", "never"}},
                      ExportCase{"All", std::nullopt, std::nullopt, {"old", "edge", "new", "never"}},
                      ExportCase{"Office", std::nullopt, std::nullopt, {"edge"}},
                      // modified exactly at the bound is not exported; never modified neither
                      ExportCase{"همه", std::nullopt, at(0), {"new"}},
                      ExportCase{"همه", at(0), std::nullopt, {"new"}},
                      ExportCase{"همه", at(-11), at(-11), {"old", "edge", "new"}}),
    case_names::ByPrintedForm());

TEST(FilterForExport, MasksBlankCopiesAndLeaveTheStoredWares) {
    const WareList stored = exportable();
    const auto full = WareTools::filterForExport(stored, "همه", "All", std::nullopt, {}, std::nullopt);
    ASSERT_EQ(full.size(), 4u);
    EXPECT_EQ(full[0].toMap(), stored[0]->toMap());  // every field, lists included
    EXPECT_FALSE(full[0].isInBox());

    // All flags off. The masked ware is expected to lose its description, its serial and five
    // numbers.
    const WareBool none{false, false, false, false, false, false, false};
    const auto masked = WareTools::filterForExport(stored, "همه", "All", std::nullopt, none, std::nullopt);
    const Ware& w = masked[0];
    // The blanks differ by field: the description becomes an empty text, the serial becomes
    // missing and the numbers become 0.
    EXPECT_EQ(w.description, "");
    EXPECT_EQ(w.serial, std::nullopt);
    for (const auto& field : {w.cost, w.sale, w.sale2, w.sale3, w.quantity}) EXPECT_EQ(field, model::Number(0));
    // Place and name are not covered by the mask and come through unchanged.
    EXPECT_EQ(w.sortIndex, 3);
    EXPECT_EQ(*w.wareName, "old");

    EXPECT_EQ(stored[0]->cost, model::Number(40));
    EXPECT_EQ(stored[0]->serial, "s1");
    EXPECT_EQ(stored[0]->description, "d1");

    // Flags not named keep their defaults, which let their fields through, so a caller only has to
    // name what it hides.
    const WareBool costHidden{.cost = false};
    const auto costless = WareTools::filterForExport(stored, "همه", "All", std::nullopt, costHidden, std::nullopt);
    EXPECT_EQ(costless[0].cost, model::Number(0));
    EXPECT_EQ(costless[0].sale, stored[0]->sale);
    EXPECT_EQ(costless[0].serial, "s1");
}

// ---- bill lines ----

TEST(WareToPurchase, SaleLineTakesTheChosenPriceAndTheShopsTax) {
    model::Shop shop;
    shop.defaultTax = 9.0;
    // saleIndex 1 picks sale2, so the line is to cost 250. The discount of 50 would make it 125 if
    // it were applied here.
    const auto ware = make({.name = "Milk", .serial = "m-1", .sale = 200, .sale2 = 250, .saleIndex = 1,
                            .discount = 50, .id = "id-milk"});
    const DateTime before = model::now();
    const model::Purchase line = WareTools::wareToPurchase(*ware, shop);
    EXPECT_EQ(line.wareName, "Milk");
    EXPECT_EQ(line.unit, "piece");
    EXPECT_EQ(line.sale, model::Number(250.0));  // not discounted
    // 250 has no fraction, yet the line has to keep it as a number that is not whole, which the
    // comparison of values above does not check.
    EXPECT_FALSE(line.sale->isWhole());
    EXPECT_EQ(line.cost, 40.0);
    EXPECT_EQ(line.quantity, model::Number(1));
    EXPECT_EQ(line.tax, model::Number(9.0));
    EXPECT_EQ(line.isCost, false);
    EXPECT_EQ(line.serial, "m-1");
    EXPECT_EQ(line.wareId, "id-milk");
    // The clock was read before the call, so the delivery date may equal it but not precede it.
    EXPECT_GE(line.deliveryDate->micros, before.micros);
    // An assertion that stops the test, because the next line indexes into the text. A UUID has 32
    // hex digits and 4 hyphens, and position 14 opens the third group, where the version stands.
    ASSERT_EQ(line.purchaseId->size(), 36u);
    EXPECT_EQ((*line.purchaseId)[14], '1');  // version 1
    EXPECT_EQ(line.discount, std::nullopt);
    EXPECT_EQ(line.modifiedDate, std::nullopt);
    EXPECT_EQ(line.createDate, std::nullopt);
    EXPECT_EQ(line.description, std::nullopt);
    EXPECT_EQ(line.userName, std::nullopt);
    EXPECT_NE(WareTools::wareToPurchase(*ware, shop).purchaseId, line.purchaseId);
}

TEST(WareToPurchase, CostLineIsUntaxedAndMissingSecondPriceIsZero) {
    model::Shop shop;
    shop.defaultTax = 9.0;
    // The second price is chosen but not set. The line then gets 0 and does not fall back to the
    // first price of 200.
    const auto ware = make({.name = "Milk", .sale = 200, .saleIndex = 1});
    const model::Purchase line = WareTools::wareToPurchase(*ware, shop, true);
    EXPECT_EQ(line.sale->toDouble(), 0.0);
    EXPECT_EQ(line.tax->toDouble(), 0.0);
    EXPECT_EQ(line.isCost, true);
    EXPECT_EQ(line.price(), 40.0);  // a cost line is priced by its cost
}

// ---- whole group or tag selected ----

struct ExistCase {
    const char* what;
    QString text;
    std::vector<int> selected;  // positions in the stored list
    bool group;
    bool tag;
};

void PrintTo(const ExistCase& c, std::ostream* os) { *os << c.what; }

class ExistTest : public ::testing::TestWithParam<ExistCase> {};

TEST_P(ExistTest, ComparesTheSelectionWithTheStoredWares) {
    // The one text of a case is tried both as a group and as a tag, so each row fixes two answers.
    const auto& c = GetParam();
    const WareList stored = makeAll({{.name = "a", .group = "x", .tags = Tags{"t"}},
                                     {.name = "b", .group = "x", .tags = Tags{"t", "u"}},
                                     {.name = "c", .group = "y"}});
    WareList selection;
    for (const int i : c.selected) selection.push_back(stored[std::size_t(i)]);
    EXPECT_EQ(WareTools::groupExist(c.text, selection, stored), c.group) << c.what;
    EXPECT_EQ(WareTools::tagExist(selection, c.text, stored), c.tag) << c.what;
}

// For the text "t" no stored ware is in such a group, so the group answer is true even with only
// part of the tag selected. The tag answer needs both a and b, in either order. In "y among
// others" the extra ware from "x" does no harm, and as a tag "y" is carried by nobody, hence
// false.
INSTANTIATE_TEST_SUITE_P(Values, ExistTest,
                         ::testing::Values(ExistCase{"part of x", "x", {0}, false, false},
                                           ExistCase{"all of x", "x", {0, 1}, true, false},
                                           ExistCase{"y among others", "y", {0, 2}, true, false},
                                           ExistCase{"all carrying t", "t", {1, 0}, true, true},
                                           ExistCase{"part carrying t", "t", {1}, true, false},
                                           ExistCase{"all carrying u", "u", {1}, true, true},
                                           // a group only in memory counts as wholly selected;
                                           // a tag nobody carries never does
                                           ExistCase{"unknown, nothing", "new", {}, true, false}),
    case_names::ByPrintedForm());

}  // namespace
