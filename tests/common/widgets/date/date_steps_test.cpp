/*
 * Checks the date arithmetic of the day and month steps on plain QDateTime values, with no widget.
 * The static functions take a moment and give back a moved moment, a caption or a pair of bounds,
 * so many cases are tables of input and expected result. The month cases are written as Jalali
 * days and turned into local moments by at, with kAfternoon as a time of day that must survive a
 * step.
 */
#include <gtest/gtest.h>

#include "common/time/jalali.h"
#include "common/widgets/date/day_step.h"
#include "common/widgets/date/jalali_month.h"
#include "common/widgets/date/month_step.h"
#include "jalali_printing.h"

using namespace common;

namespace {

QDateTime at(JalaliDate day, QTime time) { return QDateTime(jalali::toGregorian(day), time); }
JalaliDate jalaliDayOf(const QDateTime& moment) { return jalali::fromGregorian(moment.date()); }

const QTime kAfternoon(13, 45, 10, 500);

}  // namespace

TEST(DayStep, StepsOneCalendarDayKeepingTheTimeOfDay) {
    const QDateTime from(QDate(2024, 3, 10), QTime(15, 20, 30, 250));
    EXPECT_EQ(DayStep::next(from), QDateTime(QDate(2024, 3, 11), QTime(15, 20, 30, 250)));
    EXPECT_EQ(DayStep::previous(from), QDateTime(QDate(2024, 3, 9), QTime(15, 20, 30, 250)));
    // From the last millisecond of the day one step still moves a single date, here into 1
    // Farvardin 1403.
    EXPECT_EQ(DayStep::next(QDateTime(QDate(2024, 3, 19), QTime(23, 59, 59, 999))).date(), QDate(2024, 3, 20));
}

// Tehran's clocks went from 00:00 to 01:00 on 2021-03-22, a day of 23 hours:
// 24 hours before 00:30 on the 23rd is still the 21st.
TEST(DayStep, AShortDayIsNotSkipped) {
    EXPECT_EQ(DayStep::previous(QDateTime(QDate(2021, 3, 23), QTime(0, 30))).date(), QDate(2021, 3, 22));
    // Forward has the same trap: in Tehran time, 24 hours after 23:30 on the 21st is 00:30 on the
    // 23rd.
    EXPECT_EQ(DayStep::next(QDateTime(QDate(2021, 3, 21), QTime(23, 30))).date(), QDate(2021, 3, 22));
}

TEST(DayStep, CaptionNamesTodayAndYesterday) {
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0));
    // Calendar days decide, not hours: midnight on 9 March is 36 hours before now and still
    // yesterday, while 23:00 on 8 March, one hour earlier, is shown as a date. Tomorrow has no
    // name either.
    const struct {
        QDateTime date;
        QString caption;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 10), QTime(0, 0)), QStringLiteral("امروز")},
        {QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59, 999)), QStringLiteral("امروز")},
        {QDateTime(QDate(2024, 3, 9), QTime(0, 0)), QStringLiteral("دیروز")},
        {QDateTime(QDate(2024, 3, 8), QTime(23, 0)), QStringLiteral("۱۸ اسفند  ۱۴۰۲")},
        {QDateTime(QDate(2024, 3, 11), QTime(1, 0)), QStringLiteral("۲۱ اسفند  ۱۴۰۲")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DayStep::caption(c.date, now), c.caption) << c.date.toString(Qt::ISODateWithMs).toStdString();
}

TEST(DayStep, JalaliDayTextPadsTheDay) {
    EXPECT_EQ(DayStep::jalaliDayText(QDate(2023, 7, 31)), QStringLiteral("۰۹ مرداد  ۱۴۰۲"));
    EXPECT_EQ(DayStep::jalaliDayText(QDate(2023, 10, 7)), QStringLiteral("۱۵ مهر  ۱۴۰۲"));
    EXPECT_EQ(DayStep::jalaliDayText(QDate(2023, 11, 22)), QStringLiteral("۰۱ آذر  ۱۴۰۲"));
}

TEST(MonthStep, NextTakesTheSameDayOrTheLastDayOfAShorterMonth) {
    // The day number is kept and cut to the new month's length: 30 Bahman becomes 29 Esfand in
    // 1402 but stays 30 in the leap year 1403.
    const struct {
        JalaliDate from;
        JalaliDate to;
    } cases[] = {
        {{1402, 7, 15}, {1402, 8, 15}},   {{1402, 6, 31}, {1402, 7, 30}},   {{1402, 11, 30}, {1402, 12, 29}},
        {{1403, 11, 30}, {1403, 12, 30}}, {{1402, 12, 29}, {1403, 1, 29}},  {{1403, 12, 30}, {1404, 1, 30}},
        {{1403, 1, 31}, {1403, 2, 31}},
    };
    for (const auto& c : cases) {
        const QDateTime next = MonthStep::next(at(c.from, kAfternoon));
        EXPECT_EQ(next, at(c.to, kAfternoon)) << c.from;
    }
}

TEST(MonthStep, PreviousGoesBackTheLengthOfTheMonthButNeverPastTheMonthBefore) {
    // Back and forward are not mirror images: 15 Mehr goes back to 16 Shahrivar, and a step
    // forward from there gives 16 Mehr. From 1 Farvardin 1404, 31 days back is 30 Bahman, so the
    // result is held at 1 Esfand.
    const struct {
        JalaliDate from;
        JalaliDate to;
    } cases[] = {
        {{1402, 7, 15}, {1402, 6, 16}},   // 15 Mehr − 30 days
        {{1402, 7, 1}, {1402, 6, 2}},
        {{1402, 12, 1}, {1402, 11, 2}},   // 29-day Esfand
        {{1403, 2, 1}, {1403, 1, 1}},
        {{1403, 1, 31}, {1402, 12, 29}},
        {{1403, 1, 3}, {1402, 12, 1}},    // 3 Farvardin − 31 days is 30 Bahman
        {{1403, 1, 1}, {1402, 12, 1}},    // after a 29-day Esfand
        {{1404, 1, 1}, {1403, 12, 1}},    // after a 30-day Esfand
    };
    for (const auto& c : cases) {
        const QDateTime previous = MonthStep::previous(at(c.from, kAfternoon));
        EXPECT_EQ(previous, at(c.to, kAfternoon)) << c.from;
    }
}

TEST(MonthStep, EveryDayStepsIntoTheNeighbouringMonth) {
    // The years 1401 to 1404 take in the 30-day Esfand of 1403, and the month alone is compared,
    // since exact days are covered by the tables above.
    for (JalaliMonth month{1401, 1}; month < JalaliMonth{1405, 1}; month = month.plus(1)) {
        for (int day = 1; day <= month.dayCount(); ++day) {
            const JalaliDate from{month.year, month.month, day};
            EXPECT_EQ(JalaliMonth::of(jalaliDayOf(MonthStep::next(at(from, kAfternoon)))), month.plus(1)) << from;
            EXPECT_EQ(JalaliMonth::of(jalaliDayOf(MonthStep::previous(at(from, kAfternoon)))), month.plus(-1))
                << from;
        }
    }
}

// The end bound is exclusive, so the bounds of neighbouring months meet without a gap: 1 Aban ends
// Mehr and begins Aban.
TEST(MonthStep, BoundsRunFromTheMonthsFirstMomentToTheNextMonthsFirst) {
    const struct {
        JalaliDate day;
        JalaliDate monthStart;
        JalaliDate nextMonthStart;
    } cases[] = {
        {{1402, 7, 15}, {1402, 7, 1}, {1402, 8, 1}},
        {{1402, 6, 16}, {1402, 6, 1}, {1402, 7, 1}},
        {{1402, 12, 29}, {1402, 12, 1}, {1403, 1, 1}},
        {{1403, 12, 30}, {1403, 12, 1}, {1404, 1, 1}},
        {{1402, 1, 1}, {1402, 1, 1}, {1402, 2, 1}},
    };
    for (const auto& c : cases) {
        // The milliseconds of the day do not leak into the bounds.
        const MonthStep::Bounds bounds = MonthStep::bounds(at(c.day, QTime(13, 45, 10, 250)));
        EXPECT_EQ(bounds.monthStart, at(c.monthStart, QTime(0, 0))) << c.day;
        EXPECT_EQ(bounds.nextMonthStart, at(c.nextMonthStart, QTime(0, 0))) << c.day;
    }
}

TEST(MonthStep, CaptionIsTheMonthName) {
    EXPECT_EQ(MonthStep::caption(at({1402, 7, 15}, kAfternoon)), QStringLiteral("مهر"));
    EXPECT_EQ(MonthStep::caption(at({1402, 8, 1}, QTime(0, 0))), QStringLiteral("آبان"));
}
