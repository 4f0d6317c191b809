/*
 * Checks the conversion between Gregorian and Jalali dates, first on known days in both
 * directions, then on leap years and month lengths, and last on an unbroken run of days.
 */
#include <gtest/gtest.h>

#include "common/time/jalali.h"

using common::JalaliDate;
namespace jalali = common::jalali;

TEST(Jalali, ConvertsKnownDaysBothWays) {
    const struct {
        QDate gregorian;
        JalaliDate jalali;
    } cases[] = {
        {QDate(2023, 7, 31), {1402, 5, 9}},
        {QDate(2024, 3, 19), {1402, 12, 29}},  // last day of a common year
        {QDate(2024, 3, 20), {1403, 1, 1}},
        {QDate(2025, 3, 20), {1403, 12, 30}},  // last day of a leap year
        {QDate(2025, 3, 21), {1404, 1, 1}},
        {QDate(2021, 3, 20), {1399, 12, 30}},
        {QDate(1996, 10, 22), {1375, 8, 1}},
        {QDate(2071, 11, 22), {1450, 9, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jalali::fromGregorian(c.gregorian), c.jalali) << c.gregorian.toString().toStdString();
        EXPECT_EQ(jalali::toGregorian(c.jalali), c.gregorian) << c.gregorian.toString().toStdString();
    }
}

TEST(Jalali, EsfandHasThirtyDaysOnlyInLeapYears) {
    const struct {
        int year;
        // Leap years are not simply every fourth one: 1403 is followed by 1408, five years later.
        bool leap;
    } cases[] = {{1395, true}, {1398, false}, {1399, true}, {1402, false}, {1403, true}, {1404, false}, {1408, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(jalali::isLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(jalali::daysInMonth(c.year, 12), c.leap ? 30 : 29) << c.year;
        // Day 30 of month 12 in a common year must give an invalid date and not roll over to the
        // new year.
        EXPECT_EQ(jalali::toGregorian({c.year, 12, 30}).isValid(), c.leap) << c.year;
    }
}

TEST(Jalali, MonthLengths) {
    for (int month = 1; month <= 11; ++month)
        EXPECT_EQ(jalali::daysInMonth(1402, month), month <= 6 ? 31 : 30) << month;
    EXPECT_FALSE(jalali::toGregorian({1402, 7, 31}).isValid());
}

// Walking day by day must step the Jalali date one day at a time, rolling
// over exactly at each month's length.
TEST(Jalali, ConsecutiveDaysStayConsecutive) {
    // Converted once as the starting point; from here the expected date is counted on with
    // daysInMonth alone, so conversion and month lengths check each other.
    JalaliDate expected = jalali::fromGregorian(QDate(1996, 3, 20));
    for (QDate day(1996, 3, 20); day <= QDate(2072, 3, 20); day = day.addDays(1)) {
        // Stops at the first mismatch, because the days after it would fail as well.
        ASSERT_EQ(jalali::fromGregorian(day), expected) << day.toString(Qt::ISODate).toStdString();
        // After 1403/12/30 the day becomes 31, which is over 30, so day, month and year roll to
        // 1404/1/1.
        if (++expected.day > jalali::daysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}
