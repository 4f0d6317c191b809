/*
 * Tests the index kept over the box of wares: its search texts, its groups and tags with their
 * counts, and the worth of the stock. An index reads the box when it is made and from then on
 * follows the change events, so later writes show in it only after deliverEvents. The broadest
 * check runs random writes and compares the index that followed them with one rebuilt from the box
 * at the same moment. The other tests pin down order, text matching and what happens when the
 * index is made late.
 */
#include <gtest/gtest.h>

#include <random>

#include "record_store.h"
#include "services/shop_data.h"
#include "services/ware_index.h"

using services::WareIndex;
using services::WareList;

namespace {

// Lets a test name just the fields it cares about through designated initialisers, which must
// follow the order of declaration; the rest keep these defaults.
struct WareFields {
    std::string name = "ware";
    std::string group = "default";
    std::optional<std::vector<std::string>> tags{};
    std::optional<std::string> serial{};
    std::optional<std::string> description{};
    model::Number sale = int64_t{0};
    model::Number quantity = int64_t{1};
};

std::shared_ptr<const model::Ware> ware(const std::string& id, WareFields fields) {
    model::Ware w;
    w.wareName = std::move(fields.name), w.unit = "piece", w.category = std::move(fields.group);
    w.cost = 0, w.sale = fields.sale, w.quantity = fields.quantity, w.date = model::now();
    w.wareID = id;
    w.tags = std::move(fields.tags);
    w.serial = std::move(fields.serial);
    w.description = std::move(fields.description);
    return std::make_shared<const model::Ware>(std::move(w));
}

// Gives the names as they were stored, in the order of the list, not the folded form the index
// searches.
std::vector<std::string> names(const WareList& wares) {
    std::vector<std::string> out;
    for (const auto& w : wares) out.push_back(*w->wareName);
    return out;
}

// Everything the index answers, for comparing two of them.
void expectSameAnswers(const WareIndex& followed, const WareIndex& rebuilt) {
    // A fatal check, as differing entries would bring a string of further mismatches. It leaves
    // this helper only; the calling test goes on.
    ASSERT_EQ(followed.entries(), rebuilt.entries());
    EXPECT_EQ(followed.groups(), rebuilt.groups());
    EXPECT_EQ(followed.tags(), rebuilt.tags());
    // The group lists were compared above, so walking the rebuilt index's groups serves for both.
    for (const auto& group : rebuilt.groups()) EXPECT_EQ(followed.groupCount(group), rebuilt.groupCount(group));
    for (const auto& tag : rebuilt.tags()) EXPECT_EQ(followed.tagCount(tag), rebuilt.tagCount(tag));
    // Kept through every change, it is the stock's worth summed afresh, to the cent.
    EXPECT_NEAR(followed.stockWorth(), rebuilt.stockWorth(), 0.001);
}

class WareIndexTest : public ::testing::Test {
protected:
    // Declared before the box, which is opened from it: members are built in this order and
    // destroyed in reverse.
    RecordStore store;
    services::RecordBox<model::Ware> wares = store.open(services::kWareBox);
};

}  // namespace

TEST_F(WareIndexTest, GroupsAndTagsInKeyOrderEachOnceWithTheirCounts) {
    WareIndex index(wares);
    EXPECT_TRUE(index.groups().empty());
    // Written in an order unlike that of the keys. Read as 0, a, b, c, d, the groups first appear
    // as C, A, B and the tags as z, x, y, so each list follows the first ware that carries an
    // entry, not the alphabet or the time of writing.
    wares.put("c", ware("c", {.group = "A", .tags = std::vector<std::string>{"y", "z"}}));
    wares.put("a", ware("a", {.group = "A", .tags = std::vector<std::string>{"x", "y", "x"}}));
    wares.put("b", ware("b", {.group = "B"}));
    wares.put("d", ware("d", {.group = "C", .tags = std::vector<std::string>{}}));
    wares.put("0", ware("0", {.group = "C", .tags = std::vector<std::string>{"z"}}));
    store.deliverEvents();
    EXPECT_EQ(index.groups(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(index.tags(), (std::vector<std::string>{"z", "x", "y"}));
    EXPECT_EQ(index.groupCount("A"), 2u);
    EXPECT_EQ(index.groupCount("C"), 2u);
    EXPECT_EQ(index.groupCount("none"), 0u);
    EXPECT_EQ(index.tagCount("x"), 1u);  // wares that carry it, not times listed
    EXPECT_EQ(index.tagCount("y"), 2u);

    // This leaves group C without a ware, so it drops out. The tag z loses its place at key 0 and
    // is now first met at c, after the x and y of a.
    wares.removeAll({"0", "d"});
    store.deliverEvents();
    EXPECT_EQ(index.groups(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(index.tags(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(index.groupCount("C"), 0u);
}

TEST_F(WareIndexTest, FollowsTheBoxFromItsChangeEvents) {
    wares.put("1", ware("1", {.name = "Blue Pen"}));
    WareIndex index(wares);
    EXPECT_EQ(names(index.withNameContaining(u"pen")), (std::vector<std::string>{"Blue Pen"}));

    // Ware 1 changes its name and group while ware 0 arrives ahead of it, so both the order and
    // the groups have to move.
    wares.put("1", ware("1", {.name = "Pencil", .group = "Office"}));
    wares.put("0", ware("0", {.name = "Red pen"}));
    EXPECT_EQ(names(index.all()), (std::vector<std::string>{"Blue Pen"}));  // until the event arrives
    store.deliverEvents();
    EXPECT_EQ(names(index.withNameContaining(u"pen")), (std::vector<std::string>{"Red pen", "Pencil"}));
    EXPECT_EQ(index.groups(), (std::vector<std::string>{"default", "Office"}));

    wares.remove("0");
    store.deliverEvents();
    EXPECT_EQ(names(index.all()), (std::vector<std::string>{"Pencil"}));
    // Ware 0 was the last one in the default group, so the group goes with it.
    EXPECT_EQ(index.groups(), (std::vector<std::string>{"Office"}));
}

TEST_F(WareIndexTest, SearchTextHoldsNameSerialDescriptionAndGroupOnePerLine) {
    wares.put("1", ware("1", {.name = "Blue Pen", .group = "Office Tools", .serial = "AB 12",
                              .description = "Ink\u200Cpen"}));
    wares.put("2", ware("2", {.name = "", .group = ""}));
    WareIndex index(wares);
    EXPECT_EQ(index.entries().at("1").searchText, QString::fromUtf8("bluepen\nab12\ninkpen\nofficetools"));
    // An empty or missing field still keeps its line, so four empty parts leave three line breaks
    // and each field stays at its own place.
    EXPECT_EQ(index.entries().at("2").searchText, QString("\n\n\n"));
    EXPECT_EQ(index.entries().at("1").name(), u"bluepen");
    EXPECT_TRUE(index.entries().at("2").name().isEmpty());
}

// One query and the names it should find, as stored and in key order. The label becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct NameCase {
    const char* name;
    const char16_t* typed;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class WareNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(WareNames, MatchWithoutCaseAndBlanksInKeyOrder) {
    RecordStore store;
    auto wares = store.open(services::kWareBox);
    // The last two names differ only by a zero-width non-joiner, so a query that finds one must
    // find the other.
    const char16_t* const stored[] = {u"Blue Pen", u"Red pen", u"کتاب\u200Cخانه", u"کتابخانه"};
    // Single-digit keys sort as text in the order of the array, which the expected lists rely on.
    for (int i = 0; i < 4; ++i)
        wares.put(std::to_string(i), ware(std::to_string(i), {.name = QString::fromUtf16(stored[i]).toStdString()}));
    // Only the query made of blanks returns this nameless ware.
    wares.put("4", ware("4", {.name = ""}));
    const WareIndex index(wares);
    EXPECT_EQ(names(index.withNameContaining(QString::fromUtf16(GetParam().typed))), GetParam().expected);
}

// Queries are folded as the names are: "red  pen" is sought as "redpen" and so finds "Red pen".
// Blanks alone fold to nothing and match each ware, while empty text finds none, so the two must
// be told apart by the text as typed. The Arabic kaf has to match the Persian one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WareNames,
    ::testing::Values(NameCase{"both_pens", u"pen", {"Blue Pen", "Red pen"}},
                      NameCase{"upper_case", u"PEN", {"Blue Pen", "Red pen"}},
                      NameCase{"blanks_left_out", u"bluep", {"Blue Pen"}},
                      NameCase{"blanks_in_the_query", u"red  pen", {"Red pen"}},
                      NameCase{"empty_text", u"", {}},
                      NameCase{"blanks_only_match_every_ware",
                               u"   ",
                               {"Blue Pen", "Red pen", "کتاب\u200Cخانه", "کتابخانه", ""}},
                      NameCase{"half_space_as_blank", u"کتاب\u200Cخ", {"کتاب\u200Cخانه", "کتابخانه"}},
                      NameCase{"no_half_space", u"کتابخ", {"کتاب\u200Cخانه", "کتابخانه"}},
                      NameCase{"arabic_kaf", u"كتاب", {"کتاب\u200Cخانه", "کتابخانه"}},
                      NameCase{"nothing_found", u"pencil", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Random puts, batches and deletes over a few keys, groups and tags: the
// index that followed the events answers as one read from the box afresh.
TEST_F(WareIndexTest, FollowingTheEventsEqualsARebuildFromScratch) {
    // The seed is fixed, so a failing run can be repeated with the same build.
    std::mt19937 random(20261214);
    // Gives 0 to n - 1, so n must be above zero.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const char* const groups[] = {"A", "B", "C", "", "گروه"};
    const char* const tags[] = {"x", "y", "z", "w", "برچسب"};
    const char* const words[] = {"Pen", "pen ", "دفتر", "Book\u200C", " Red", "a"};
    // Just forty keys, k0 to k39, so that puts often replace a ware and removals often hit one.
    const auto key = [&] { return "k" + std::to_string(pick(40)); };
    const auto someWare = [&](const std::string& id) {
        WareFields fields{.name = std::string(words[pick(6)]) + words[pick(6)], .group = groups[pick(5)]};
        // About one ware in four has no tag list at all; the others get up to three tags, possibly
        // none and possibly the same one twice.
        if (pick(4) > 0) {
            fields.tags.emplace();
            for (int n = pick(4); n > 0; --n) fields.tags->push_back(tags[pick(5)]);
        }
        if (pick(2)) fields.serial = words[pick(6)];
        // Prices with and without cents; a stock that may have run below none.
        fields.sale = pick(2) ? model::Number(int64_t(pick(1000))) : model::Number(pick(100000) / 100.0);
        // Runs from -2 to 6.
        fields.quantity = int64_t(pick(9) - 2);
        return ware(id, std::move(fields));
    };

    // A stored ware put again with a new place, price and stock, its missing tags
    // now an empty list: nothing searched or grouped changed; or, now and
    // then, with one more tag and nothing else changed.
    const auto moved = [&](const std::string& id) {
        // The key must be in the box, as the record is dereferenced unchecked; the caller asks
        // containsKey first.
        model::Ware copy = *wares.get(id);
        copy.sortIndex = pick(1000);
        copy.sale = pick(2) ? model::Number(int64_t(pick(1000))) : model::Number(pick(100000) / 100.0);
        copy.quantity = int64_t(pick(9) - 2);
        if (!copy.tags) copy.tags.emplace();
        if (pick(3) == 0) copy.tags->push_back(tags[pick(5)]);
        return std::make_shared<const model::Ware>(std::move(copy));
    };

    // Made over an empty box, so whatever it knows later has come to it through events.
    WareIndex followed(wares);
    for (int step = 1; step <= 1500; ++step) {
        // Of the seven outcomes two are single puts, and 6 falls to the default, the refused
        // batch.
        switch (pick(7)) {
        case 0:
        case 1: {
            const auto id = key();
            wares.put(id, someWare(id));
            break;
        }
        case 2: {
            // A key may come up twice in one batch, and the index then has to settle on the same
            // record as the box.
            std::vector<services::RecordBox<model::Ware>::Entry> batch;
            for (int n = 1 + pick(5); n > 0; --n) {
                const auto id = key();
                batch.emplace_back(id, someWare(id));
            }
            wares.putAll(batch);
            break;
        }
        case 3:
            // The key may well be absent, so removals that find nothing are covered too.
            wares.remove(key());
            break;
        case 4:
            wares.removeAll({key(), key(), key()});
            break;
        case 5: {
            // Keys not in the box are skipped, so the batch may stay empty. If a key repeats, each
            // copy is made from the record stored before the batch.
            std::vector<services::RecordBox<model::Ware>::Entry> batch;
            for (int n = 1 + pick(5); n > 0; --n)
                if (const auto id = key(); wares.containsKey(id)) batch.emplace_back(id, moved(id));
            wares.putAll(batch);
            break;
        }
        default:
            // Refused before anything changes: no event, nothing to follow.
            EXPECT_ANY_THROW(wares.putAll({{key(), someWare("new")}, {std::string(300, 'k'), someWare("long")}}));
        }
        // Up to fifty steps of events pile up and arrive together, often with several changes to
        // one key. The 1500 steps give thirty comparisons, the last one after the final step.
        if (step % 50 == 0) {
            store.deliverEvents();
            const WareIndex rebuilt(wares);
            SCOPED_TRACE("after step " + std::to_string(step));
            expectSameAnswers(followed, rebuilt);
            // The single space folds to nothing and so compares the full lists.
            for (const char16_t* typed : {u"pen", u"P", u"دف", u" "})
                EXPECT_EQ(followed.withNameContaining(typed), rebuilt.withNameContaining(typed));
        }
    }
    // Guards against a run whose indexes stayed nearly empty, which would have proved little.
    EXPECT_GT(followed.entries().size(), 10u);
    EXPECT_FALSE(followed.tags().empty());
}

// The shop's index is made by its first reader, after writes whose events are
// still to come: it holds each ware once, and follows the box from there.
TEST_F(WareIndexTest, TheShopsIndexMadeLateMatchesOneMadeAfterEveryEvent) {
    services::ShopData data(store.root());
    wares.put("a", ware("a", {.name = "first", .tags = std::vector<std::string>{"x"}}));
    wares.put("b", ware("b", {.name = "second", .group = "B"}));
    // The puts of a and b are already in the box when it is read, and their events come
    // afterwards; handling these must not list or count the two again.
    const WareIndex& index = data.wares();
    EXPECT_EQ(&index, &data.wares());
    // A rename, a removal and a new ware queue up behind the two earlier puts and arrive in the
    // same delivery.
    wares.put("a", ware("a", {.name = "renamed", .tags = std::vector<std::string>{"x"}}));
    wares.remove("b");
    wares.put("c", ware("c", {.name = "third"}));
    store.deliverEvents();
    EXPECT_EQ(names(index.all()), (std::vector<std::string>{"renamed", "third"}));
    expectSameAnswers(index, WareIndex(wares));
}

// The splash and the home page read the groups before any page made the
// index: the same groups in the same order, the empty one included.
TEST_F(WareIndexTest, TheShopsWareGroupsAreTheIndexsWithOrWithoutIt) {
    services::ShopData data(store.root());
    wares.putAll({{"c", ware("c", {.group = "A"})},
                  {"b", ware("b", {.group = ""})},
                  {"a", ware("a", {.group = "C"})},
                  {"d", ware("d", {.group = "A"})}});
    // By key, from a to d, the groups run C, empty, A, A, and the repeat is dropped.
    const std::vector<std::string> expected{"C", "", "A"};
    // This has to be asked first: the call to wares() on the next line makes the index, and the
    // groups could no longer be read without it.
    EXPECT_EQ(data.wareGroups(), expected);
    EXPECT_EQ(data.wares().groups(), expected);
    // Key 0 sorts ahead of a, so group A moves from last to first.
    wares.put("0", ware("0", {.group = "A"}));
    store.deliverEvents();
    EXPECT_EQ(data.wareGroups(), (std::vector<std::string>{"A", "C", ""}));
}
