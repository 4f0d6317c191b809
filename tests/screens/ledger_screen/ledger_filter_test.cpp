/*
 * Checks how the filter state is built from accounts, changed by picks and switches, and written
 * into the FilterProvider that decides which accounts pass. The tests follow one path: fromLedgers
 * computes the starting spans, the move and pick calls change them, apply writes them out, and
 * takeStored reads an earlier choice into a new state. takeStored comes after fromLedgers, because
 * a span that was not stored keeps its computed value. Amount bounds hold a tenth of the payable,
 * so 5000 is compared as 500.
 */
#include <gtest/gtest.h>

#include "ledger_fixtures.h"
#include "screens/ledger_screen/panels/ledger_filter.h"

using ledger::LedgerFilter;
using namespace ledger_fixtures;

namespace {

constexpr int64_t kDay = LedgerFilter::kDayMicros;
// Noon local time, passed in as the present moment so that the expected spans do not depend on the
// clock.
const model::DateTime kNow = day(2024, 3, 10);

struct Account {
    double payable;  // one line of this price
    model::DateTime created;
    std::optional<model::DateTime> due{};
};

// Builds one ledger per Account with a single line of quantity 1, so the payable equals the given
// price. The ids l0, l1 and so on come from the output size and are distinct within one call.
std::vector<LedgerFilter::LedgerPtr> ledgers(const std::vector<Account>& accounts) {
    std::vector<LedgerFilter::LedgerPtr> out;
    for (const Account& a : accounts) {
        model::Ledger l = account("customer", {line("w", 1, {}, a.payable)}, "l" + std::to_string(out.size()));
        // account() has stamped the current time as the ledger date, which would make the created
        // span differ from run to run.
        l.ledgerDate = a.created, l.dueDate = a.due;
        out.push_back(std::make_shared<const model::Ledger>(std::move(l)));
    }
    return out;
}

// The argument order differs from the field order of Account: due date first, creation date last.
// The payable goes in whole, not as a tenth.
bool passes(const app::FilterProvider& filter, const Account& a) { return filter.compareData(a.due, a.payable, a.created); }

model::DateTime at(int month, int dayOfMonth, int hour, int minute = 0) {
    return {QDateTime(QDate(2024, month, dayOfMonth), QTime(hour, minute)).toMSecsSinceEpoch() * 1000, false};
}

}  // namespace

// With 0, 1 or 2 accounts the amounts and dates are ignored: 5000 would give an upper end of 500,
// yet the span stays 0 to 100 and the dates stay the five days up to kNow.
TEST(LedgerFilterGetData, FewAccountsKeepTheStartingSpans) {
    const std::vector<Account> two{{5000, day(2023, 1, 1)}, {-300, day(2023, 6, 1), day(2023, 7, 1)}};
    for (std::size_t count : {0u, 1u, 2u}) {
        const auto filter = LedgerFilter::fromLedgers(ledgers({two.begin(), two.begin() + count}), kNow);
        EXPECT_EQ(filter.lowest, 0);
        EXPECT_EQ(filter.highest, 100);
        EXPECT_EQ(filter.step, 20);
        EXPECT_EQ(filter.created.lower.micros, kNow.micros - 5 * kDay);
        EXPECT_EQ(filter.created.upper.micros, kNow.micros);
        EXPECT_EQ(filter.settle.lower.micros, kNow.micros - 5 * kDay);
    }
}

// Three accounts are enough to compute spans. Payables of -1000 and 5000 give -100 to 500, and the
// step of 30 is a twentieth of that width of 600. Date spans reach one day beyond the earliest and
// latest date, whatever the order of the accounts.
TEST(LedgerFilterGetData, SpansComeFromTheAccounts) {
    const auto filter = LedgerFilter::fromLedgers(
        ledgers({{5000, day(2024, 1, 5), day(2024, 4, 1)}, {-1000, day(2024, 1, 1)}, {3000, day(2024, 2, 1), day(2024, 3, 1)}}),
        kNow);
    EXPECT_EQ(filter.lowest, -100);
    EXPECT_EQ(filter.highest, 500);
    EXPECT_EQ(filter.step, 30);
    EXPECT_EQ(filter.payableValues.lower, -100);
    EXPECT_EQ(filter.payableValues.upper, 500);
    EXPECT_EQ(filter.created.lower.micros, day(2024, 1, 1).micros - kDay);
    EXPECT_EQ(filter.created.upper.micros, day(2024, 2, 1).micros + kDay);
    // The account without a settle date adds nothing.
    EXPECT_EQ(filter.settle.lower.micros, day(2024, 3, 1).micros - kDay);
    EXPECT_EQ(filter.settle.upper.micros, day(2024, 4, 1).micros + kDay);

    // Three accounts without a due date leave nothing to compute a settle span from, so it falls
    // back to the five days up to now.
    const auto undated = LedgerFilter::fromLedgers(ledgers({{1, kNow}, {2, kNow}, {3, kNow}}), kNow);
    EXPECT_EQ(undated.settle.lower.micros, kNow.micros - 5 * kDay);
    EXPECT_EQ(undated.settle.upper.micros, kNow.micros);
}

// All three payables of 700 give 70 at both ends. A step derived from that zero width would be
// zero, so the step needs a floor above it.
TEST(LedgerFilterGetData, EqualBalancesGiveAStepAboveZero) {
    const auto filter = LedgerFilter::fromLedgers(ledgers({{700, kNow}, {700, kNow}, {700, kNow}}), kNow);
    EXPECT_EQ(filter.lowest, 70);
    EXPECT_EQ(filter.highest, 70);
    EXPECT_GT(filter.step, 0);
}

// Whatever the number of accounts, an apply that touched nothing hides none.
TEST(LedgerFilterApply, UntouchedAmountsHideNoAccount) {
    const std::vector<std::vector<Account>> cases{
        {{5000, kNow}, {-300, kNow}},                              // two: the slider runs 0..100
        {{5000, kNow}, {-300, kNow}, {0, kNow}},                   // the real span
        {{700, kNow}, {700, kNow}, {700, kNow}},                   // equal balances
        {{1234.5678, kNow}, {-0.3, kNow}, {1e12 / 3, kNow}},       // fractions at both ends
    };
    for (const auto& accounts : cases) {
        app::FilterProvider filter;
        // Writing the slider's ends as bounds would hide accounts here: in the first case 5000
        // counts as 500, outside 0 to 100. An untouched amount range is therefore left empty in
        // the filter.
        LedgerFilter::fromLedgers(ledgers(accounts), kNow).apply(filter);
        EXPECT_FALSE(filter.payable);
        for (const Account& a : accounts) EXPECT_TRUE(passes(filter, a)) << a.payable;
    }
}

TEST(LedgerFilterApply, MovedAmountsAreWrittenAndKeptOnReopening) {
    const std::vector<Account> accounts{{5000, kNow}, {-300, kNow}, {0, kNow}};
    auto state = LedgerFilter::fromLedgers(ledgers(accounts), kNow);
    // The ends are given in reverse order on purpose; the stored bounds must still come out as -10
    // and 100. Of the payables, 5000 counts as 500 and -300 as -30, both outside, while 0 is
    // inside.
    state.movePayable(100, -10);
    app::FilterProvider filter;
    state.apply(filter);
    ASSERT_TRUE(filter.payable);
    EXPECT_EQ(filter.payable->lower, -10);
    EXPECT_EQ(filter.payable->upper, 100);
    EXPECT_FALSE(passes(filter, accounts[0]));
    EXPECT_FALSE(passes(filter, accounts[1]));
    EXPECT_TRUE(passes(filter, accounts[2]));

    // Reopened and applied untouched: the stored span stays.
    auto again = LedgerFilter::fromLedgers(ledgers(accounts), kNow);
    // Without this call the new state would know nothing of the earlier choice, and its span would
    // be the computed -30 to 500.
    again.takeStored(filter);
    EXPECT_EQ(again.payableValues.lower, -10);
    again.apply(filter);
    ASSERT_TRUE(filter.payable);
    EXPECT_EQ(filter.payable->upper, 100);
}

TEST(LedgerFilterApply, PickedDaysIncludeTheWholeFirstAndLastDay) {
    auto state = LedgerFilter::fromLedgers({}, kNow);
    state.pickCreated(QDate(2024, 3, 3), QDate(2024, 3, 5));
    // Picking days does not switch the date filter on by itself, so the switch is set as well.
    state.createdOn = true;
    app::FilterProvider filter;
    state.apply(filter);
    struct Case {
        model::DateTime created;
        bool passes;
    };
    const Case cases[]{
        {at(3, 2, 23, 59), false}, {at(3, 3, 0), true},   {at(3, 4, 12), true},
        {at(3, 5, 23, 59), true},  {at(3, 6, 0), false},  {at(3, 9, 12), false},
    };
    for (const Case& c : cases) EXPECT_EQ(passes(filter, {0, c.created}), c.passes) << c.created.micros;
}

// A switch that is off makes apply clear bounds left by an earlier one, even when days have been
// picked. Once the settle switch is on, an account without a due date is hidden, since it cannot
// lie inside the span.
TEST(LedgerFilterApply, SwitchesDecideTheDateBoundsAndTheMissingDueDate) {
    const Account noDue{0, kNow};
    const Account dueInside{0, kNow, at(3, 4, 9)};
    auto state = LedgerFilter::fromLedgers({}, kNow);
    state.pickSettle(QDate(2024, 3, 3), QDate(2024, 3, 5));
    app::FilterProvider filter;
    filter.date = app::Bounds<dorv::DateTime>{kNow, kNow};  // from an earlier apply
    state.apply(filter);
    EXPECT_FALSE(filter.date);
    EXPECT_FALSE(filter.due);
    EXPECT_TRUE(passes(filter, noDue));

    state.settleOn = true;
    state.apply(filter);
    ASSERT_TRUE(filter.due);
    EXPECT_TRUE(filter.dueFilterOn);
    EXPECT_TRUE(passes(filter, dueInside));
    EXPECT_FALSE(passes(filter, noDue));
}

TEST(LedgerFilterStored, ReopeningShowsTheStoredChoiceAndComputedSpansOfSwitchesOff) {
    const auto accounts = ledgers({{10, day(2024, 1, 1), day(2024, 2, 1)}, {20, day(2024, 1, 9)}, {30, day(2024, 1, 5)}});
    auto state = LedgerFilter::fromLedgers(accounts, kNow);
    state.pickCreated(QDate(2024, 1, 2), QDate(2024, 1, 3));
    state.pickSettle(QDate(2024, 2, 2), QDate(2024, 2, 3));
    state.createdOn = true;
    state.buttonLogic = app::ButtonLogic::setVal(false, true, false, false);
    app::FilterProvider filter;
    state.apply(filter);

    auto reopened = LedgerFilter::fromLedgers(accounts, kNow);
    reopened.takeStored(filter);
    EXPECT_TRUE(reopened.createdOn);
    EXPECT_FALSE(reopened.settleOn);
    EXPECT_EQ(reopened.buttonLogic, state.buttonLogic);
    EXPECT_EQ(reopened.created.lower, state.created.lower);
    EXPECT_EQ(reopened.created.upper, state.created.upper);
    // The settle switch was off, so the picked days of 2 and 3 February were not stored. The
    // reopened state shows the computed span, whose lower end is one day before 1 February.
    EXPECT_EQ(reopened.settle.lower, LedgerFilter::fromLedgers(accounts, kNow).settle.lower);
    EXPECT_FALSE(reopened.payableChosen);
}
