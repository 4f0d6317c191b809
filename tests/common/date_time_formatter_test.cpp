/*
 * Checks how moments are written for the reader and compared. The formatters write Jalali dates in
 * Persian digits, and findMaxDate and findMinDate pick from a list by point in time. The UTC cases
 * show which functions change to local time first and which take the date as it stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/time/date_time_formatter.h"
#include "common/time/time_tools.h"

using namespace common;

namespace {
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); }
}  // namespace

TEST(FormatDate, WritesTheLocalJalaliDayInPersianDigits) {
    // Only the date part is in Persian digits; the hour and minute stay in Latin ones. In the UTC
    // case the two parts part ways: the day moves on to the 10th while the hour is still written
    // as 21:00.
    const struct {
        QDateTime date;
        bool showTime;
        const char16_t* expected;
    } cases[] = {
        {local(2023, 7, 31, 14, 5), true, u"۱۴۰۲/۰۵/۰۹ 14:05"},
        {local(2023, 7, 31, 14, 5), false, u"۱۴۰۲/۰۵/۰۹"},
        {local(2025, 3, 20, 23, 59), false, u"۱۴۰۳/۱۲/۳۰"},
        {local(2025, 3, 21), true, u"۱۴۰۴/۰۱/۰۱ 00:00"},
        // 21:00 UTC is already the next local day; the hour stays as given.
        {QDateTime(QDate(2023, 7, 31), QTime(21, 0), Qt::UTC), true, u"۱۴۰۲/۰۵/۱۰ 21:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeFormatter::formatDate(c.date, c.showTime), QString::fromUtf16(c.expected))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(FormatLongDate, WritesDayMonthNameAndYearOfTheLocalDay) {
    // The day is not padded here: 9, where formatDate writes 09.
    EXPECT_EQ(DateTimeFormatter::formatLongDate(local(2023, 7, 31, 14, 5)), u"۹ مرداد ۱۴۰۲");
    EXPECT_EQ(DateTimeFormatter::formatLongDate(local(2025, 3, 20, 23, 59)), u"۳۰ اسفند ۱۴۰۳");
    // 21:00 UTC is 00:30 on the next day in Tehran, hence the 10th and not the 9th.
    EXPECT_EQ(DateTimeFormatter::formatLongDate(QDateTime(QDate(2023, 7, 31), QTime(21, 0), Qt::UTC)),
              u"۱۰ مرداد ۱۴۰۲");
}

TEST(IsSameDate, ComparesTheDaysAsGiven) {
    EXPECT_TRUE(DateTimeFormatter::isSameDate(local(2024, 3, 10, 0, 0), local(2024, 3, 10, 23, 59)));
    EXPECT_FALSE(DateTimeFormatter::isSameDate(local(2024, 3, 10), local(2024, 3, 11)));
    EXPECT_FALSE(DateTimeFormatter::isSameDate(local(2024, 3, 10), local(2024, 4, 10)));
    EXPECT_FALSE(DateTimeFormatter::isSameDate(local(2024, 3, 10), local(2023, 3, 10)));
    // 23:00 UTC is the next day in Tehran, but no zone change is made.
    EXPECT_TRUE(DateTimeFormatter::isSameDate(QDateTime(QDate(2024, 3, 10), QTime(23, 0), Qt::UTC), local(2024, 3, 10, 8)));
}

TEST(ShowHour, WritesHourAndMinuteUnpadded) {
    // Five past nine comes out as 9:5, without a leading zero in either part.
    EXPECT_EQ(TimeTools::showHour(local(2024, 1, 1, 9, 5)), u"۹:۵");
    EXPECT_EQ(TimeTools::showHour(local(2024, 1, 1, 14, 30)), u"۱۴:۳۰");
    EXPECT_EQ(TimeTools::showHour(local(2024, 1, 1, 0, 7)), u"۰:۷");
}

TEST(FindMaxMinDate, ComparePointsInTimeAndKeepTheFirstOfEquals) {
    const QDateTime early = local(2024, 1, 1, 9);
    const QDateTime late = local(2024, 6, 1, 9);
    const std::vector<QDateTime> dates{local(2024, 3, 1), late, early, local(2024, 2, 1)};
    EXPECT_EQ(findMaxDate(dates), late);
    EXPECT_EQ(findMinDate(dates), early);

    // The same moment written in two zones: the first one found is returned.
    const std::vector<QDateTime> equal{late, late.toUTC()};
    // The two entries compare equal as moments, so the zone kind is what tells which of them was
    // returned.
    EXPECT_EQ(findMaxDate(equal)->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(findMinDate(equal)->timeSpec(), Qt::LocalTime);
    const std::vector<QDateTime> reversed{late.toUTC(), late};
    // With the order turned round the UTC entry comes first and wins, so the choice depends on
    // position and not on zone.
    EXPECT_EQ(findMaxDate(reversed)->timeSpec(), Qt::UTC);

    // An empty list has no extreme date; the answer is no value, and callers must check before
    // dereferencing.
    EXPECT_EQ(findMaxDate({}), std::nullopt);
    EXPECT_EQ(findMinDate({}), std::nullopt);
}
