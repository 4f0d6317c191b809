/*
 * Checks how a time range is chosen for each mode, without any widget: the state is given a clock
 * value and an optional free range, and the span it returns is compared with exact Jalali dates.
 * Each call to applyMode takes the current time anew, so the tests can move the clock between
 * calls. Some tests carry the span further, collecting records into a series that yields either
 * the free range or the sales sum within a span.
 */
#include <gtest/gtest.h>

#include "analytics_fixtures.h"
#include "screens/analytics_screen/services/range_selector_state.h"

using namespace analytics;
using namespace fixtures;
using Mode = RangeSelectorState::Mode;

namespace {

// Month and picked spans end on this last millisecond of a day. The ranges are compared for
// equality, so an end at the next midnight would fail.
QDateTime lastMoment(int year, int month, int day) {
    return QDateTime(common::jalali::toGregorian({year, month, day}), QTime(23, 59, 59, 999));
}

}  // namespace

TEST(RangeSelectorState, ModesChooseTheirSpan) {
    const struct {
        const char* name;
        QDateTime now;
        Mode mode;
        TimeRange expected;
    } cases[] = {
        {"today up to now", jalaliTime(1402, 12, 29, 17, 5), Mode::daily,
         TimeRange::of(jalaliTime(1402, 12, 29, 0), jalaliTime(1402, 12, 29, 17, 5))},
        // Esfand of a common year has 29 days, of a leap year 30.
        {"Esfand 1402", jalaliTime(1402, 12, 15), Mode::monthly,
         TimeRange::of(jalaliTime(1402, 12, 1, 0), lastMoment(1402, 12, 29))},
        {"Esfand 1403", jalaliTime(1403, 12, 30, 23), Mode::monthly,
         TimeRange::of(jalaliTime(1403, 12, 1, 0), lastMoment(1403, 12, 30))},
        {"first day of the year", jalaliTime(1403, 1, 1, 0), Mode::monthly,
         TimeRange::of(jalaliTime(1403, 1, 1, 0), lastMoment(1403, 1, 31))},
        {"Mehr has 30 days", jalaliTime(1402, 7, 30), Mode::monthly,
         TimeRange::of(jalaliTime(1402, 7, 1, 0), lastMoment(1402, 7, 30))},
    };
    for (const auto& c : cases) {
        // A new state for each case keeps the span of one mode from leaking into the next.
        RangeSelectorState state(c.now, std::nullopt);
        // The returned span, the selection and the scale must all agree: a change of mode resets
        // the slider's whole scale, not just the part selected on it.
        EXPECT_EQ(state.applyMode(c.mode, c.now, std::nullopt), c.expected) << c.name;
        EXPECT_EQ(state.selection(), c.expected) << c.name;
        EXPECT_EQ(state.scale(), c.expected) << c.name;
        EXPECT_EQ(state.mode(), c.mode) << c.name;
    }
}

// Applying the mode that is already active is not a no-op: the start stays at midnight while the
// end moves from 09:00 to 21:30.
TEST(RangeSelectorState, DailyAgainMovesTheEndToTheNewNow) {
    const QDateTime morning = jalaliTime(1402, 5, 3, 9);
    RangeSelectorState state(morning, std::nullopt);
    state.applyMode(Mode::daily, morning, std::nullopt);
    const QDateTime evening = jalaliTime(1402, 5, 3, 21, 30);
    EXPECT_EQ(state.applyMode(Mode::daily, evening, std::nullopt),
              TimeRange::of(jalaliTime(1402, 5, 3, 0), evening));
}

TEST(RangeSelectorState, FreeRangeSpansThePointsWithADayEachSide) {
    Records r;
    r.bills.push_back(bill("sale", jalaliTime(1402, 1, 10), {line(5, jalaliTime(1402, 1, 10))},
                           {payment("cash", 5, jalaliTime(1402, 3, 1))}));
    // The ledger's own date, 1401/1/1, must not widen the range; its line of 1401/11/2 is the
    // earliest point. The latest is the bill's payment of 1402/3/1, so a day each side gives
    // 1401/11/1 to 1402/3/2.
    r.ledgers.push_back(ledger("customer", jalaliTime(1401, 1, 1), {line(5, jalaliTime(1401, 11, 2))}));
    const auto range = RangeSelectorState::freeRangeOf(collectSeries(r.snapshot()));
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, TimeRange::of(jalaliTime(1401, 11, 1), jalaliTime(1402, 3, 2)));
    // A series without points has no free range at all, rather than an empty one.
    EXPECT_FALSE(RangeSelectorState::freeRangeOf(collectSeries({})));

    const QDateTime now = jalaliTime(1403, 1, 1);
    RangeSelectorState state(now, range);
    EXPECT_EQ(state.selection(), *range);
    // Daily mode replaces the span first, so the custom mode below has to bring the free range
    // back and cannot pass by leaving things as they were.
    state.applyMode(Mode::daily, now, range);
    EXPECT_EQ(state.applyMode(Mode::custom, now, range), *range);
    // Without points the custom mode keeps the span it has.
    EXPECT_EQ(state.applyMode(Mode::custom, now, std::nullopt), *range);
}

TEST(RangeSelectorState, PickedSpanIncludesItsWholeLastDay) {
    RangeSelectorState state(jalaliTime(1402, 6, 1), std::nullopt);
    // Only days are given; the state itself sets the start to midnight and the end to the last
    // millisecond of the second day.
    const TimeRange range = state.pick({1402, 5, 1}, {1402, 5, 10});
    EXPECT_EQ(range, TimeRange::of(jalaliTime(1402, 5, 1, 0), lastMoment(1402, 5, 10)));
    const struct {
        QDateTime at;
        bool counted;
    } cases[] = {
        {jalaliTime(1402, 5, 1, 0), true},
        {jalaliTime(1402, 5, 10, 23, 59, 59), true},
        {jalaliTime(1402, 5, 11, 0, 0, 1), false},
        {jalaliTime(1402, 4, 31, 23, 59, 58), false},
    };
    // The range is asked in milliseconds since the epoch. The cases stand on both sides of each
    // edge: one second into 5/11 is out, as is 4/31 at 23:59:58, two seconds before the start.
    for (const auto& c : cases) EXPECT_EQ(range.contains(c.at.toMSecsSinceEpoch()), c.counted) << c.at.toString().toStdString();
}

TEST(RangeSelectorState, SelectionStaysOnTheScale) {
    const QDateTime now = jalaliTime(1402, 6, 1);
    RangeSelectorState state(now, std::nullopt);
    const TimeRange scale = state.scale();
    // One second in from each end, so this span fits the scale and must come back unchanged.
    const TimeRange inside{scale.start + 1000, scale.end - 1000};
    EXPECT_EQ(state.select(inside), inside);
    EXPECT_EQ(state.scale(), scale);
    // Both ends overshoot by five seconds and each is cut back to the scale, which leaves the
    // whole scale selected.
    EXPECT_EQ(state.select({scale.start - 5000, scale.end + 5000}), scale);
}

TEST(RangeSelectorState, MonthFiguresSplitAtTheYearEnd) {
    // A sale at the last evening of 1402 and one early on the first day of 1403.
    Records r;
    r.bills.push_back(bill("sale", jalaliTime(1402, 12, 29, 22), {line(10, jalaliTime(1402, 12, 29, 22))}));
    r.bills.push_back(bill("sale", jalaliTime(1403, 1, 1, 0, 0, 30), {line(20, jalaliTime(1403, 1, 1, 0, 0, 30))}));
    // One series serves all four cases, so only the span decides which of the two sales is
    // counted.
    const AnalyticsSeries series = collectSeries(r.snapshot());
    const struct {
        QDateTime now;
        Mode mode;
        double sales;
    } cases[] = {
        {jalaliTime(1402, 12, 3), Mode::monthly, 10},
        {jalaliTime(1403, 1, 20), Mode::monthly, 20},
        {jalaliTime(1402, 12, 29, 23), Mode::daily, 10},
        {jalaliTime(1403, 1, 1, 8), Mode::daily, 20},
    };
    for (const auto& c : cases) {
        RangeSelectorState state(c.now, std::nullopt);
        // A month runs to its end even when now is earlier: on 12/3 the sale of 12/29 already
        // counts, giving 10. The sale 30 seconds into 1403 falls to the new year's first month,
        // giving 20.
        EXPECT_DOUBLE_EQ(figuresIn(series, state.applyMode(c.mode, c.now, std::nullopt)).saleSum, c.sales)
            << c.now.toString().toStdString();
    }
}
