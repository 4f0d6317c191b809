#include <gtest/gtest.h>

#include "bill_fixtures.h"
#include "common/balance.h"
#include "common/number_format.h"
#include "services/lists/record_scan.h"
#include "screens/bill_screen/services/bill_list_state.h"
#include "screens/bill_screen/services/prepared_bills.h"

using namespace bill_fixtures;
using common::Balance;

namespace {

std::vector<std::string> billIds(const std::vector<bill::BillSearch::BillPtr>& bills) {
    std::vector<std::string> out;
    for (const auto& b : bills) out.push_back(*b->billId);
    return out;
}

}  // namespace

TEST(BillBalance, JudgesThePayableAsItIsShown) {
    const struct {
        double payable;
        Balance balance;
    } cases[] = {{0, Balance::settled},         {1e-9, Balance::settled},       {-1e-9, Balance::settled},
                 {0.1 + 0.2 - 0.3, Balance::settled}, {0.4, Balance::settled}, {0.99, Balance::settled},
                 {-0.4, Balance::settled},      {0.996, Balance::owed},        {1, Balance::owed},
                 {-1, Balance::overpaid},       {1e9, Balance::owed},          {-250'000, Balance::overpaid}};
    for (const auto& c : cases) {
        EXPECT_EQ(common::balanceOf(c.payable), c.balance) << c.payable;
        // The colour agrees with the figure: settled exactly when every shown digit is ۰.
        const bool shownZero = common::addSeparator(c.payable).remove(u'-') == QStringLiteral("۰");
        EXPECT_EQ(shownZero, c.balance == Balance::settled) << c.payable;
    }
}

TEST(PreparedBills, PreparedAgainReadOnlyTheBillsThatChanged) {
    const auto party = [](const std::string& id, const std::string& name, const std::string& type) {
        auto b = billOf(type, {}, id);
        b.customer = model::User();
        b.customer->name = name;
        return std::make_shared<const model::Bill>(std::move(b));
    };
    std::vector<bill::BillSearch::BillPtr> stored{party("a", "Ali", "sale"), party("b", "Reza", "sale"),
                                                  party("c", "Sara", "cost")};
    bill::PreparedBills prepared(lists::scanOf(stored));
    // One bill saved anew (another name, now a purchase), one added, one deleted.
    stored = {stored[0], party("b", "Zahra", "cost"), party("d", "Nima", "sale")};
    prepared = bill::PreparedBills(lists::scanOf(stored), std::move(prepared));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kSaleType)), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kCostType)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(billIds(prepared.matching("zahra", "", bill::kCostType)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(billIds(prepared.matching("reza", "", bill::kSaleType)), (std::vector<std::string>{}));
    EXPECT_EQ(billIds(prepared.matching("ali", "", bill::kSaleType)), (std::vector<std::string>{"a"}));
}

TEST(PreparedBills, ListsEachKindAndCountsAMissingTypeAsASale) {
    std::vector<bill::BillSearch::BillPtr> stored;
    for (const auto& [id, type] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"s", "sale"}, {"c", "cost"}, {"n", std::nullopt}, {"x", "other"}}) {
        auto b = billOf("sale", {}, id);
        b.type = type;
        stored.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    const bill::PreparedBills prepared(lists::scanOf(stored));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kSaleType)), (std::vector<std::string>{"s", "n"}));
    EXPECT_EQ(billIds(prepared.matching("", "", bill::kCostType)), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(bill::isOfType(*stored[2], bill::kSaleType));
    EXPECT_FALSE(bill::isOfType(*stored[3], bill::kCostType));
}

TEST(BillListState, ATapSelectsPicksOrOpensTheRow) {
    const auto a = std::make_shared<const model::Bill>(billOf("sale", {}, "a"));
    const struct {
        bool picker;
        bool narrow;
        bill::BillTap tap;
        bool selected;
        bool opened;
    } cases[] = {{false, false, bill::BillTap::selected, true, false},
                 {false, true, bill::BillTap::toggled, false, true},
                 {true, false, bill::BillTap::picked, true, false},
                 {true, true, bill::BillTap::picked, true, false}};
    for (const auto& c : cases) {
        bill::BillListState state(c.picker);
        EXPECT_EQ(state.tap(a, c.narrow), c.tap);
        EXPECT_EQ(state.isSelected("a"), c.selected);
        EXPECT_EQ(state.isExpanded("a"), c.opened);
    }
}

TEST(BillListState, ABillGoneFromTheBoxIsNoLongerSelectedOrOpened) {
    const auto a = std::make_shared<const model::Bill>(billOf("sale", {}, "a"));
    const auto b = std::make_shared<const model::Bill>(billOf("sale", {}, "b"));
    bill::BillListState state(false);
    state.tap(a, false);
    state.toggleExpanded("a");
    state.toggleExpanded("b");
    auto changedA = std::make_shared<const model::Bill>(billOf("cost", {}, "a"));
    EXPECT_FALSE(state.refresh([&](const std::string& id) { return id == "a" ? changedA : nullptr; }));
    EXPECT_EQ(state.selected(), changedA);  // the bill as stored now
    EXPECT_FALSE(state.isExpanded("b"));
    EXPECT_TRUE(state.refresh([](const std::string&) { return nullptr; }));
    EXPECT_FALSE(state.selected());
    EXPECT_FALSE(state.anyExpanded());
}

// Text typed on an Arabic keyboard, or in Persian digits, finds what a
// Persian keyboard stored: the counter-party's name and the bill's number.
TEST(PreparedBills, FindWhatAnotherKeyboardTyped) {
    std::vector<bill::BillSearch::BillPtr> stored;
    for (const auto& [id, name, number] : std::vector<std::tuple<std::string, std::string, int64_t>>{
             {"a", "علی کاظمی", 124}, {"b", "میز\u200Cساز", 7}, {"c", "Ali", 31}}) {
        auto b = billOf("sale", {}, id);
        b.customer->name = name;
        b.billNumber = number;
        stored.push_back(std::make_shared<const model::Bill>(std::move(b)));
    }
    const bill::PreparedBills prepared(lists::scanOf(stored));
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"علي", {"a"}}, {"كاظمي", {"a"}}, {"۱۲", {"a"}}, {"\u0661\u0662\u0664", {"a"}}, {"میز ساز", {"b"}}, {"ALI", {"c"}}};
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(billIds(prepared.matching(QString::fromUtf8(typed), "", bill::kSaleType)), expected) << typed;
}
