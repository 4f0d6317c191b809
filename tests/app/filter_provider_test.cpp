/*
 * Tests the rule that decides whether an account passes a filter. One table pairs a filter setting
 * with an account and the expected answer, and both FilterProvider tests draw on it: the first
 * applies each setting to a new filter, the second takes only the accounts, to show that a cleaned
 * filter rejects none of them. The ranges count even when the signs show everything. The last test
 * covers how four flags become a ButtonLogic.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/provider/filter_provider.h"
#include "holder_test_support.h"

using app::Bounds;
using app::ButtonLogic;
using app::FilterProvider;

namespace {

// Milliseconds in a day, 24 * 60 * 60 * 1000. The 64-bit type matters: day(25) is 2,160,000,000,
// more than a 32-bit int holds.
constexpr int64_t kDay = 86'400'000;

dorv::DateTime day(int n) { return dorv::DateTime::fromMillis(n * kDay, false); }
// A negative ms gives a moment before the day: millisAfter(20, -1) is 1,727,999,999, the last one
// inside an upper bound of day(20).
dorv::DateTime millisAfter(int n, int64_t ms) { return dorv::DateTime::fromMillis(n * kDay + ms, false); }

struct Account {
    std::optional<dorv::DateTime> dueDate;
    double payable = 0;
    // Cases about the due date, the payable or the signs may leave this out; those that do set no
    // date range, so day 15 does not affect their result.
    dorv::DateTime ledgerDate = day(15);
};

struct FilterCase {
    const char* name;
    std::function<void(FilterProvider&)> setUp;
    Account account;
    bool passes;
};

void dates10To20(FilterProvider& f) { f.date = Bounds<dorv::DateTime>{day(10), day(20)}; }
void due10To20(FilterProvider& f) { f.due = Bounds<dorv::DateTime>{day(10), day(20)}; }
// Replaces the whole choice of signs, so nothing remains of a new filter's setting, which lets 5,
// 0 and -5 through.
void only(FilterProvider& f, ButtonLogic logic) { f.buttonLogic = logic; }

// Built on the first call and shared by reference, so a case added here is also run against the
// cleaned filter further down.
const std::vector<FilterCase>& filterCases() {
    // Date bounds are exclusive, payable bounds inclusive after the division: 1000 / 10 is 100 and
    // fits 100 to 100, while 999 gives 99.9 and 1001 gives 100.1. Signs go by the payable as
    // displayed, so 0.4 is settled and 1 is unsettled; in the 1,234 case doubles can leave a tiny
    // remainder where paper gives 0. dateFilterOn without a range changes nothing, but dueFilterOn
    // without one still rejects an account that has no due date.
    static const std::vector<FilterCase> cases{
        // A new filter lets everything through.
        {"new, owed", [](auto&) {}, {std::nullopt, 5, day(1)}, true},
        {"new, settled", [](auto&) {}, {day(3), 0, day(1)}, true},
        {"new, creditor", [](auto&) {}, {std::nullopt, -5, day(1)}, true},
        // The account's date lies strictly between the bounds.
        {"date on the lower bound", dates10To20, {std::nullopt, 5, day(10)}, false},
        {"date just after the lower bound", dates10To20, {std::nullopt, 5, millisAfter(10, 1)}, true},
        {"date inside", dates10To20, {std::nullopt, 5, day(15)}, true},
        {"date just before the upper bound", dates10To20, {std::nullopt, 5, millisAfter(20, -1)}, true},
        {"date on the upper bound", dates10To20, {std::nullopt, 5, day(20)}, false},
        {"date before", dates10To20, {std::nullopt, 5, day(9)}, false},
        {"date after", dates10To20, {std::nullopt, 5, day(21)}, false},
        {"date filter flag alone", [](auto& f) { f.dateFilterOn = true; }, {std::nullopt, 5, day(1)}, true},
        // The due date likewise, and an account without one passes unless the due filter is on.
        {"due on the lower bound", due10To20, {day(10), 5}, false},
        {"due inside", due10To20, {day(15), 5}, true},
        {"due on the upper bound", due10To20, {day(20), 5}, false},
        {"due after", due10To20, {day(21), 5}, false},
        {"no due date, range set", due10To20, {std::nullopt, 5}, true},
        {"no due date, due filter on", [](auto& f) { due10To20(f); f.dueFilterOn = true; }, {std::nullopt, 5}, false},
        {"no due date, due filter on, no range", [](auto& f) { f.dueFilterOn = true; }, {std::nullopt, 5}, false},
        {"due date, due filter on, no range", [](auto& f) { f.dueFilterOn = true; }, {day(99), 5}, true},
        // The payable divided by 10 lies between the bounds, both included.
        {"payable on a one-point range", [](auto& f) { f.payable = Bounds<double>{100, 100}; }, {std::nullopt, 1000}, true},
        {"payable just below", [](auto& f) { f.payable = Bounds<double>{100, 100}; }, {std::nullopt, 999}, false},
        {"payable just above", [](auto& f) { f.payable = Bounds<double>{100, 100}; }, {std::nullopt, 1001}, false},
        {"payable on the upper bound", [](auto& f) { f.payable = Bounds<double>{100, 200}; }, {std::nullopt, 2000}, true},
        {"payable in a negative range", [](auto& f) { f.payable = Bounds<double>{-50, -10}; }, {std::nullopt, -100}, true},
        // The signs chosen; with none chosen nothing passes.
        {"settled only, payable 0", [](auto& f) { only(f, ButtonLogic::setVal(true, false, false, false)); }, {std::nullopt, 0}, true},
        {"settled only, payable 5", [](auto& f) { only(f, ButtonLogic::setVal(true, false, false, false)); }, {std::nullopt, 5}, false},
        {"settled only, payable -5", [](auto& f) { only(f, ButtonLogic::setVal(true, false, false, false)); }, {std::nullopt, -5}, false},
        {"unsettled only, payable 5", [](auto& f) { only(f, ButtonLogic::setVal(false, true, false, false)); }, {std::nullopt, 5}, true},
        {"unsettled only, payable 0", [](auto& f) { only(f, ButtonLogic::setVal(false, true, false, false)); }, {std::nullopt, 0}, false},
        // Judged as the list shows the payable: 1,234 at 9 % tax paid with 1,345.06 is settled.
        {"settled only, paid to the cent", [](auto& f) { only(f, ButtonLogic::setVal(true, false, false, false)); }, {std::nullopt, 1234 * 1.09 - 1345.06}, true},
        {"unsettled only, paid to the cent", [](auto& f) { only(f, ButtonLogic::setVal(false, true, false, false)); }, {std::nullopt, 1234 * 1.09 - 1345.06}, false},
        {"unsettled only, a fraction shown as 0", [](auto& f) { only(f, ButtonLogic::setVal(false, true, false, false)); }, {std::nullopt, 0.4}, false},
        {"settled only, a fraction shown as 0", [](auto& f) { only(f, ButtonLogic::setVal(true, false, false, false)); }, {std::nullopt, 0.4}, true},
        {"unsettled only, one unit owed", [](auto& f) { only(f, ButtonLogic::setVal(false, true, false, false)); }, {std::nullopt, 1}, true},
        {"creditor only, payable -5", [](auto& f) { only(f, ButtonLogic::setVal(false, false, true, false)); }, {std::nullopt, -5}, true},
        {"creditor only, payable 0", [](auto& f) { only(f, ButtonLogic::setVal(false, false, true, false)); }, {std::nullopt, 0}, false},
        {"settled or creditor, payable 5", [](auto& f) { only(f, ButtonLogic::setVal(true, false, true, false)); }, {std::nullopt, 5}, false},
        {"settled or creditor, payable -5", [](auto& f) { only(f, ButtonLogic::setVal(true, false, true, false)); }, {std::nullopt, -5}, true},
        {"no sign chosen", [](auto& f) { only(f, ButtonLogic{}); }, {std::nullopt, 0}, false},
        {"show all still needs the ranges", [](auto& f) { dates10To20(f); }, {std::nullopt, 0, day(25)}, false},
    };
    return cases;
}

}  // namespace

TEST(FilterProvider, CompareDataTable) {
    for (const auto& c : filterCases()) {
        // New for each case, so no setting carries over from the one before.
        FilterProvider filter;
        c.setUp(filter);
        EXPECT_EQ(filter.compareData(c.account.dueDate, c.account.payable, c.account.ledgerDate), c.passes) << c.name;
    }
}

TEST(FilterProvider, CleaningLetsEveryAccountThroughAndReportsNothing) {
    FilterProvider filter;
    // Attached before the fields change, so the zero at the end covers the direct assignments as
    // well as the cleaning.
    ChangeCounter changes(filter);
    filter.payable = Bounds<double>{1, 2};
    dates10To20(filter);
    due10To20(filter);
    filter.dueFilterOn = filter.dateFilterOn = true;
    // With no sign set nothing passes, so if cleaning left this value the loop below would fail.
    // That is also why cleaning has to end in show all and not in an empty ButtonLogic.
    filter.buttonLogic = ButtonLogic{};

    filter.cleanFilterProvider();
    EXPECT_FALSE(filter.payable || filter.date || filter.due || filter.dueFilterOn || filter.dateFilterOn);
    EXPECT_EQ(filter.buttonLogic, ButtonLogic::setVal(false, false, false, true));
    // The expected answer of a case is not used here: the account dated day 9, rejected under its
    // own setting, must pass now.
    for (const auto& c : filterCases())
        EXPECT_TRUE(filter.compareData(c.account.dueDate, c.account.payable, c.account.ledgerDate)) << c.name;
    EXPECT_EQ(changes.count(), 0);
}

// The flags are positional: settled, unsettled, creditor, showAll. As four bools a swapped pair
// would still compile, so each position is set alone and matched with the field it must turn on.
TEST(ButtonLogic, SetValTakesCreditorBeforeShowAll) {
    EXPECT_EQ(ButtonLogic::setVal(true, false, false, false), (ButtonLogic{.settled = true}));
    EXPECT_EQ(ButtonLogic::setVal(false, true, false, false), (ButtonLogic{.unsettled = true}));
    EXPECT_EQ(ButtonLogic::setVal(false, false, true, false), (ButtonLogic{.creditor = true}));
    EXPECT_EQ(ButtonLogic::setVal(false, false, false, true), (ButtonLogic{.showAll = true}));
}
