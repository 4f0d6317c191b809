/*
 * Checks the price, tag and scope rules of a bulk edit and the hand-made order of a ware list, on
 * wares built in memory with no screen or store. Prices go from typed texts through a parsed rule
 * to a ware, while orders go from stored places through moves to the few records that need
 * writing. Several tests run a table of cases through one call, so a new rule is mostly a new row.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/number_format.h"
#include "screens/ware_screen/services/bulk_edit.h"
#include "screens/ware_screen/services/custom_order.h"
#include "screens/ware_screen/services/ware_sort_key.h"

using namespace ware;
using model::Number;

namespace {

// One fixed instant for both creation and editing, so the modified date can be compared exactly.
const model::DateTime kNow{1710930909120000, false};

// The name doubles as the ware's id, so names have to differ within a test that keys wares by id.
// Discount and the second and third sale prices stay unset.
WarePtr item(const std::string& name, const std::string& group, std::optional<int64_t> sortIndex = {},
             std::vector<std::string> tags = {}) {
    model::Ware w;
    w.wareName = name, w.unit = "piece", w.category = group, w.cost = 10, w.sale = 20000, w.quantity = 1;
    w.date = kNow, w.sortIndex = sortIndex, w.wareID = name;
    // Without tags the field stays absent, which is a different input from an empty list.
    if (!tags.empty()) w.tags = std::move(tags);
    return std::make_shared<const model::Ware>(std::move(w));
}

std::vector<std::string> names(const WareList& wares) {
    std::vector<std::string> out;
    for (const auto& w : wares) out.push_back(*w->wareName);
    return out;
}

}  // namespace

// The percentage is taken from the starting price, not from the price after the fixed part: 20000
// + 1000 + 10% of 20000 gives 23000, where chaining would give 23100. The coefficient then
// multiplies the sum.
TEST(PriceRule, AppliesFixedPercentAndCoefficientInOrder) {
    struct Case {
        const char* fixed;
        const char* percent;
        const char* coefficient;
        bool decrease;
        double price;
        double expected;
    };
    const Case cases[]{
        {"1,000", "10", "1", false, 20000, 23000},
        {"0", "10", "1", true, 20000, 18000},
        {"", "", "2", false, 20000, 40000},       // C 2 alone doubles
        {"", "", "", false, 20000, 20000},        // empty texts: F 0, P 0, C 1
        {"۵۰۰", "", "", true, 300, -200},         // above the price on a decrease: no lower bound
        {"", "۱٫۵", "", false, 1000, 1015},        // Persian digits and the Arabic decimal sign
        {"100", "50", "0.5", true, 1000, 200},    // ((1000 - 100) - 500) * 0.5
    };
    for (const Case& c : cases) {
        const PriceRule rule = PriceRule::read(c.fixed, c.percent, c.coefficient, c.decrease);
        const Number result = rule.apply(Number(c.price), true);
        EXPECT_DOUBLE_EQ(result.toDouble(), c.expected) << c.fixed << " " << c.percent << " " << c.coefficient;
        EXPECT_FALSE(result.isWhole());  // a rule that ran gives a real number
    }
    // Text that is no number throws, whereas empty text falls back to its neutral value.
    EXPECT_THROW(PriceRule::read("abc", "", "", false), common::NumberFormatError);
}

// A rule switched off hands the price back as it came, but an absent price becomes 0 in both
// positions of the switch.
TEST(PriceRule, SwitchedOffOrAbsentPrices) {
    const PriceRule rule = PriceRule::read("1000", "10", "2", false);
    EXPECT_EQ(rule.apply(Number(int64_t{20000}), false), Number(int64_t{20000}));
    EXPECT_EQ(rule.apply(Number(12.25), false), Number(12.25));
    for (bool on : {false, true}) EXPECT_EQ(rule.apply(std::nullopt, on), Number(int64_t{0}));
}

// The sale price doubles without being named in the edit, while the third sale price has to be
// asked for and so keeps its 700.
TEST(BulkEdit, SaveChangesOnlyWhatItWasAskedTo) {
    model::Ware w = *item("tea", "Drinks", 4, {"old"});
    w.discount = 5, w.saleIndex = 2, w.sale3 = 700;
    BulkEdit edit{.rule = PriceRule::read("", "", "2", false), .cost = true};
    const model::Ware out = edit.applyTo(w, kNow);
    EXPECT_EQ(out.sale->toDouble(), 40000);
    EXPECT_EQ(out.cost->toDouble(), 20);
    EXPECT_EQ(out.sale2, Number(int64_t{0}));  // absent sale2 is stored as 0, switch or not
    EXPECT_EQ(out.sale3, Number(700));
    EXPECT_EQ(out.discount, 5);
    EXPECT_EQ(out.saleIndex, 2);
    EXPECT_EQ(out.tags, std::vector<std::string>{"old"});
    EXPECT_EQ(out.modifiedDate, kNow);
    EXPECT_EQ(out.sortIndex, 4);

    // A saleIndex of 0 is a value to store and replaces the 2, unlike one left unset, which keeps
    // it.
    edit.discount = 12.5, edit.saleIndex = 0;
    const model::Ware set = edit.applyTo(w, kNow);
    EXPECT_EQ(set.discount, 12.5);
    EXPECT_EQ(set.saleIndex, 0);
}

// Carried tags come first in their own order, then the added ones, each once. In the fourth case
// a, b plus c makes a, b, c, and removing a and c leaves b.
TEST(BulkEdit, TagMerge) {
    struct Case {
        std::optional<std::vector<std::string>> tags;
        QStringList add, remove;
        std::vector<std::string> expected;
    };
    const Case cases[]{
        {std::nullopt, {"a"}, {}, {"a"}},
        {std::vector<std::string>{"a", "b"}, {"b", "c", "c"}, {}, {"a", "b", "c"}},  // already carried: once
        {std::vector<std::string>{"a", "b", "a"}, {}, {}, {"a", "b"}},
        {std::vector<std::string>{"a", "b"}, {"c"}, {"a", "c"}, {"b"}},             // removal wins over adding
        {std::nullopt, {}, {"x"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BulkEdit::mergeTags(c.tags, c.add, c.remove), c.expected);
}

// The Persian word for all works even when the label passed in is "All". Other scopes must equal a
// category exactly, so "a" finds nothing in group "A".
TEST(BulkEdit, ScopeRules) {
    const WareList wares{item("a1", "A"), item("b1", "B"), item("a2", "A")};
    struct Case {
        QString scope;
        std::vector<std::string> expected;
    };
    const Case cases[]{
        {"selected", {"a1", "b1", "a2"}}, {"همه", {"a1", "b1", "a2"}}, {"All", {"a1", "b1", "a2"}},
        {"A", {"a1", "a2"}},              {"a", {}},                     {"Missing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(BulkEdit::inScope(wares, c.scope, "All")), c.expected) << c.scope.toStdString();
    EXPECT_EQ(BulkEdit::tagsOf({item("x", "A", {}, {"t", "u"}), item("y", "A", {}, {"u", "v"})}), QStringList({"t", "u", "v"}));
}

TEST(CustomOrder, MovesStayLocalUntilRenumbered) {
    // A ware without a place sorts between places 0 and 1.
    const WareList wares{item("c", "G", 2), item("a", "G", 0), item("b", "G", 1), item("d", "G")};
    CustomOrder order(wares);
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"a", "d", "b", "c"}));
    // The second index is the place in the finished list: a is taken out of a, d, b, c and lands
    // at 3, behind c.
    order.moveItem(0, 3);  // first to last
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(*wares[1]->sortIndex, 0);  // the records are untouched

    std::map<std::string, WarePtr> stored;
    for (const auto& w : wares) stored[*w->wareID] = w;
    // Gives the record as it is stored now, or null once it has been erased, which is how the
    // order learns that a ware is gone.
    const auto lookup = [&](const std::string& id) { return stored.count(id) ? stored[id] : nullptr; };
    const auto placesOf = [&](const CustomOrder& o) {
        std::map<std::string, int64_t> places;
        for (const auto& w : o.renumbered(lookup)) places[*w.wareID] = *w.sortIndex;
        return places;
    };
    // b and c keep places 1 and 2, so only d and a are written.
    EXPECT_EQ(placesOf(order), (std::map<std::string, int64_t>{{"d", 0}, {"a", 3}}));

    // Laid out by name, then by custom again: the moves are back.
    order.layOut(WareSortKey::name);
    // In this layout a, b and c already stand at their stored places 0, 1 and 2, so only d, which
    // had none, is written with 3.
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(placesOf(order), (std::map<std::string, int64_t>{{"d", 3}}));
    order.layOut(WareSortKey::custom);
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"d", "b", "c", "a"}));

    // A ware gone meanwhile is left out and the places close up over it.
    stored.erase("d");
    // With d gone the row is b, c, a. Their stored places were 1, 2 and 0, so this time all three
    // change.
    EXPECT_EQ(placesOf(order), (std::map<std::string, int64_t>{{"b", 0}, {"c", 1}, {"a", 2}}));
}

TEST(CustomOrder, GroupMoves) {
    CustomOrder order({item("A1", "A", 0), item("B1", "B", 1), item("A2", "A", 2), item("B2", "B", 3)});
    const auto groups = order.groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(names(groups[1].wares), (std::vector<std::string>{"B1", "B2"}));
    // A group moves with all its wares, which end up side by side even though A and B were
    // interleaved before.
    order.moveGroup(1, 0);
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"B1", "B2", "A1", "A2"}));
    order.moveGroup(5, 0);  // out of range: nothing
    order.moveItem(-1, 2);
    EXPECT_EQ(names(order.working()), (std::vector<std::string>{"B1", "B2", "A1", "A2"}));
}
