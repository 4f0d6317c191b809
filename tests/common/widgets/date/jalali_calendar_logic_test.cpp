/*
 * Checks the calendar's logic on plain values, apart from any widget. JalaliMonth supplies month
 * arithmetic and lengths, MonthGrid places a month's days in week rows, CalendarPage keeps the
 * shown month between two bounds, and RangeSelection turns taps into a span. Many cases sit in
 * tables whose failure text names the input, so a broken row can be told from its neighbours. The
 * page and the selection carry state from call to call, which makes the order of moves and taps
 * part of the case.
 */
#include <gtest/gtest.h>

#include "common/time/jalali.h"
#include "common/widgets/date/calendar_page.h"
#include "common/widgets/date/jalali_month.h"
#include "common/widgets/date/month_grid.h"
#include "common/widgets/date/range_selection.h"
#include "jalali_printing.h"

using namespace common;

TEST(JalaliMonth, StepsAcrossYearsByWholeMonths) {
    // Steps may span several years: month 7 less 13 is −6, which is month 6 of the year before.
    // Month 12 plus 25 is 37, three whole years and month 1, so 1402 becomes 1405.
    const struct {
        JalaliMonth from;
        int months;
        JalaliMonth to;
    } cases[] = {
        {{1402, 12}, 1, {1403, 1}},   {{1403, 1}, -1, {1402, 12}}, {{1402, 7}, 12, {1403, 7}},
        {{1402, 7}, -13, {1401, 6}},  {{1402, 7}, 0, {1402, 7}},   {{1402, 1}, -24, {1400, 1}},
        {{1402, 12}, 25, {1405, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from.plus(c.months), c.to) << c.from << " + " << c.months;
}

TEST(JalaliMonth, ClampsADayNumberToTheMonthsLength) {
    // Both ends are held: a day past the month's length becomes its last day, and 0 becomes 1.
    const struct {
        JalaliMonth month;
        int day;
        JalaliDate expected;
    } cases[] = {
        {{1402, 12}, 30, {1402, 12, 29}},  // common year
        {{1403, 12}, 30, {1403, 12, 30}},  // leap year
        {{1402, 7}, 31, {1402, 7, 30}},
        {{1402, 6}, 31, {1402, 6, 31}},
        {{1402, 6}, 0, {1402, 6, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.month.clampedDay(c.day), c.expected) << c.month << " day " << c.day;
}

TEST(JalaliMonth, NamesAndTitle) {
    // Standard spelling, with the madda on Aban and Azar.
    const QStringList names = QStringLiteral("فروردین اردیبهشت خرداد تیر مرداد شهریور مهر آبان آذر دی بهمن اسفند")
                                  .split(u' ');
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(jalaliMonthName(month), names[month - 1]) << month;
    EXPECT_EQ(jalaliMonthName(0), QString());
    EXPECT_EQ(jalaliMonthName(13), QString());
    EXPECT_EQ((JalaliMonth{1402, 7}).title(), QStringLiteral("مهر ۱۴۰۲"));
}

TEST(MonthGrid, LaysTheMonthOutInWeeksFromSaturday) {
    // Blanks and days together fill the rows: Tir 1403 has 6 + 31 = 37 cells, so six rows, while
    // Farvardin has 4 + 31 = 35 and fits five exactly.
    const struct {
        JalaliMonth month;
        int leadingBlanks;
        int rows;
    } cases[] = {
        {{1402, 7}, 0, 5},   // 1 Mehr 1402 is a Saturday
        {{1403, 1}, 4, 5},   // 1 Farvardin 1403 is a Wednesday
        {{1403, 4}, 6, 6},   // 1 Tir 1403 is a Friday: 31 days need six weeks
        {{1402, 12}, 3, 5},  // 29-day Esfand from a Tuesday
    };
    for (const auto& c : cases) {
        const MonthGrid grid(c.month);
        EXPECT_EQ(grid.leadingBlanks(), c.leadingBlanks) << c.month;
        EXPECT_EQ(grid.rowCount(), c.rows) << c.month;
        for (int day = 1; day <= c.month.dayCount(); ++day) {
            const MonthGrid::Cell cell = grid.cellOf(day);
            // cellOf and dayAt must undo each other, and the column must also agree with the
            // weekday of the Gregorian date, which is worked out without the grid object.
            EXPECT_EQ(grid.dayAt(cell.row, cell.column), day) << c.month << " day " << day;
            const QDate gregorian = jalali::toGregorian({c.month.year, c.month.month, day});
            EXPECT_EQ(cell.column, MonthGrid::weekdayColumn(gregorian)) << c.month << " day " << day;
        }
    }
}

TEST(MonthGrid, CellsOutsideTheMonthHoldNoDay) {
    const MonthGrid tir({1403, 4});
    EXPECT_EQ(tir.dayAt(0, 5), std::nullopt);
    EXPECT_EQ(tir.dayAt(0, 6), 1);
    // With six blanks the day is row × 7 + column − 5: 35 + 1 − 5 = 31.
    EXPECT_EQ(tir.dayAt(5, 1), 31);
    EXPECT_EQ(tir.dayAt(5, 2), std::nullopt);
    EXPECT_EQ(tir.dayAt(6, 0), std::nullopt);
    EXPECT_EQ(tir.dayAt(-1, 0), std::nullopt);
    // By the same sum column 7 of row 1 would be day 9, so the column needs its own range check.
    EXPECT_EQ(tir.dayAt(1, 7), std::nullopt);
}

TEST(MonthGrid, WeekdayNamesStartOnSaturday) {
    EXPECT_EQ(MonthGrid::weekdayColumn(QDate(2024, 6, 22)), 0);  // Saturday
    EXPECT_EQ(MonthGrid::weekdayColumn(QDate(2024, 6, 23)), 1);  // Sunday
    EXPECT_EQ(MonthGrid::weekdayColumn(QDate(2024, 6, 21)), 6);  // Friday
    EXPECT_EQ(MonthGrid::weekdayInitial(0), QStringLiteral("ش"));
    EXPECT_EQ(MonthGrid::weekdayInitial(6), QStringLiteral("ج"));
    EXPECT_EQ(MonthGrid::weekdayName(3), QStringLiteral("سه\u200Cشنبه"));
}

TEST(CalendarPage, KeepsTheShownMonthWithinTheBounds) {
    const JalaliDate first{1375, 8, 1};
    const JalaliDate last{1450, 9, 1};
    // A move too far stops at the bound: 12 months before Khordad 1376 is Khordad 1375, so Aban
    // 1375 is shown. A start outside the bounds is brought in with no move at all.
    const struct {
        JalaliDate shownDay;
        int move;
        JalaliMonth expected;
    } cases[] = {
        {{1402, 7, 15}, 0, {1402, 7}},   {{1402, 7, 15}, -1, {1402, 6}}, {{1402, 7, 15}, 12, {1403, 7}},
        {{1376, 3, 1}, -12, {1375, 8}},  {{1450, 2, 1}, 12, {1450, 9}},  {{1370, 1, 1}, 0, {1375, 8}},
        {{1460, 1, 1}, 0, {1450, 9}},    {{1375, 8, 20}, -1, {1375, 8}},
    };
    for (const auto& c : cases) {
        CalendarPage page(first, last, c.shownDay);
        page.move(c.move);
        EXPECT_EQ(page.shown(), c.expected) << c.shownDay << " moved " << c.move;
    }
}

TEST(CalendarPage, CannotStepBeyondTheFirstOrLastMonth) {
    CalendarPage page({1375, 8, 1}, {1450, 9, 1}, {1375, 8, 10});
    EXPECT_FALSE(page.canMove(-1));
    EXPECT_FALSE(page.canMove(-12));
    EXPECT_TRUE(page.canMove(1));
    // canMove asks whether the shown month would change, so a move of zero is refused.
    EXPECT_FALSE(page.canMove(0));
    page.showMonthOf({1450, 9, 1});
    EXPECT_FALSE(page.canMove(1));
    EXPECT_TRUE(page.canMove(-12));
}

TEST(CalendarPage, OnlyDaysWithinTheBoundsAreSelectable) {
    const CalendarPage page({1450, 9, 1}, {1375, 8, 1}, {1402, 1, 1});  // given the wrong way round
    EXPECT_EQ(page.first(), (JalaliDate{1375, 8, 1}));
    EXPECT_FALSE(page.isSelectable({1375, 7, 30}));
    EXPECT_TRUE(page.isSelectable({1375, 8, 1}));
    EXPECT_TRUE(page.isSelectable({1450, 9, 1}));
    EXPECT_FALSE(page.isSelectable({1450, 9, 2}));
}

TEST(RangeSelection, TapsChooseTheFirstThenTheLastDay) {
    const JalaliDate a{1402, 7, 10};
    const JalaliDate b{1402, 7, 15};
    const JalaliDate c{1402, 8, 2};
    // A second tap before the first is not swapped into a span but taken as a new start; the same
    // day twice gives a span of one day.
    const struct {
        const char* name;
        std::vector<JalaliDate> taps;
        std::optional<JalaliDate> start;
        std::optional<JalaliDate> end;
    } cases[] = {
        {"nothing yet", {}, std::nullopt, std::nullopt},
        {"first day", {a}, a, std::nullopt},
        {"span", {a, b}, a, b},
        {"one day", {a, a}, a, a},
        {"earlier second tap starts again", {b, a}, a, std::nullopt},
        {"tap on a closed span starts again", {a, b, c}, c, std::nullopt},
        {"span after a restart", {b, a, c}, a, c},
    };
    for (const auto& t : cases) {
        RangeSelection selection;
        for (JalaliDate day : t.taps) selection.tap(day);
        EXPECT_EQ(selection.start(), t.start) << t.name;
        EXPECT_EQ(selection.end(), t.end) << t.name;
        const bool complete = t.start && t.end;
        EXPECT_EQ(selection.range().has_value(), complete) << t.name;
        if (complete) {
            EXPECT_EQ(selection.range(), (JalaliRange{*t.start, *t.end})) << t.name;
        }
    }
}

TEST(RangeSelection, StartsFromAnInitialSpanPutInOrder) {
    // An initial span is put in order, unlike taps, and counts as closed, so the next tap starts a
    // new one.
    RangeSelection selection(JalaliRange{{1402, 7, 15}, {1402, 7, 10}});
    EXPECT_EQ(selection.range(), (JalaliRange{{1402, 7, 10}, {1402, 7, 15}}));
    selection.tap({1402, 7, 20});
    EXPECT_EQ(selection.start(), (JalaliDate{1402, 7, 20}));
    EXPECT_EQ(selection.range(), std::nullopt);
}

TEST(RangeSelection, MarksTheDaysOfTheSpan) {
    const JalaliDate start{1402, 7, 10};
    const JalaliDate end{1402, 7, 15};
    // Without an end, or with both ends on one day, the start is marked single; start and end
    // marks need two different days.
    const struct {
        JalaliDate day;
        std::optional<JalaliDate> start;
        std::optional<JalaliDate> end;
        DayMark mark;
    } cases[] = {
        {start, start, end, DayMark::start},      {end, start, end, DayMark::end},
        {{1402, 7, 12}, start, end, DayMark::inside}, {{1402, 7, 9}, start, end, DayMark::none},
        {{1402, 7, 16}, start, end, DayMark::none},   {start, start, std::nullopt, DayMark::single},
        {{1402, 7, 12}, start, std::nullopt, DayMark::none}, {start, start, start, DayMark::single},
        {start, std::nullopt, std::nullopt, DayMark::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RangeSelection::markOf(c.day, c.start, c.end), c.mark) << c.day;
}
