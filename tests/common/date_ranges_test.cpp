/*
 * Checks the ranges that date filters use: dayRange and jalaliMonthRange take any moment and
 * return the first and last millisecond of its day or Jalali month. The moment's own zone decides
 * where the day begins.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "common/time/date_ranges.h"
#include "common/time/jalali.h"

using namespace common;

namespace {
// Uses the zone of the process. The clock-change test below holds only when that is Tehran.
QDateTime local(QDate day, QTime time) { return QDateTime(day, time); }
}  // namespace

TEST(DayRange, RunsFromTheFirstToTheLastMillisecondOfTheDay) {
    const DateRange range = dayRange(local(QDate(2024, 3, 10), QTime(15, 20, 30, 250)));
    EXPECT_EQ(range.start, local(QDate(2024, 3, 10), QTime(0, 0)));
    EXPECT_EQ(range.end, local(QDate(2024, 3, 10), QTime(23, 59, 59, 999)));
    EXPECT_TRUE(range.contains(local(QDate(2024, 3, 10), QTime(23, 59, 59, 999))));
    EXPECT_TRUE(range.contains(range.start));
    EXPECT_FALSE(range.contains(local(QDate(2024, 3, 11), QTime(0, 0))));
    // Both ends belong to the range, and one millisecond beyond either end is outside.
    EXPECT_FALSE(range.contains(range.start.addMSecs(-1)));
}

TEST(DayRange, StaysInTheZoneOfTheMoment) {
    const DateRange range = dayRange(QDateTime(QDate(2024, 3, 10), QTime(22, 0), Qt::UTC));
    EXPECT_EQ(range.start, QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(range.end, QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59, 999), Qt::UTC));
}

// Tehran moved its clocks from 00:00 to 01:00 on 2021-03-22: midnight did not exist.
TEST(DayRange, ADayThatBeginsWithAClockChangeStartsAtItsFirstRealTime) {
    const DateRange range = dayRange(local(QDate(2021, 3, 22), QTime(12, 0)));
    ASSERT_TRUE(range.start.isValid());
    // The day begins at 01:00, its first existing time, while the end is the usual last
    // millisecond, so this range is an hour shorter than a full day.
    EXPECT_EQ(range.start, local(QDate(2021, 3, 22), QTime(1, 0)));
    EXPECT_EQ(range.end, local(QDate(2021, 3, 22), QTime(23, 59, 59, 999)));
}

TEST(JalaliMonthRange, CoversTheWholeJalaliMonth) {
    // Covers months of 31, 30 and 29 days, with moments on the first, a middle and the last day.
    // Month 12 ends on 29 in 1402 but on 30 in the leap year 1403.
    const struct {
        JalaliDate day;
        JalaliDate first;
        JalaliDate last;
    } cases[] = {
        {{1402, 7, 15}, {1402, 7, 1}, {1402, 7, 30}},
        {{1402, 6, 31}, {1402, 6, 1}, {1402, 6, 31}},
        {{1402, 12, 1}, {1402, 12, 1}, {1402, 12, 29}},
        {{1403, 12, 30}, {1403, 12, 1}, {1403, 12, 30}},
        {{1404, 1, 1}, {1404, 1, 1}, {1404, 1, 31}},
    };
    for (const auto& c : cases) {
        const DateRange range = jalaliMonthRange(local(jalali::toGregorian(c.day), QTime(13, 45, 10, 500)));
        EXPECT_EQ(range.start, local(jalali::toGregorian(c.first), QTime(0, 0))) << c.day.year << "/" << c.day.month;
        EXPECT_EQ(range.end, local(jalali::toGregorian(c.last), QTime(23, 59, 59, 999))) << c.day.year << "/" << c.day.month;
    }
}

namespace {
// Qt takes a plain function as its message handler, which cannot capture anything, so the messages
// are gathered in this shared list. The test has to clear it first.
QStringList warningsSeen;
void keepWarning(QtMsgType, const QMessageLogContext&, const QString& message) { warningsSeen << message; }
}  // namespace

// Qt warns "Ignoring offset ... passed with Qt::LocalTime" for an offset
// given with local time; each zone kind takes only what it means.
TEST(DateRanges, EveryKindOfMomentGivesItsRangeWithoutAWarning) {
    warningsSeen.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarning);
    const QDate day(2024, 3, 10);
    // 12600 seconds is three and a half hours ahead of UTC.
    const QDateTime offset(day, QTime(22, 0), Qt::OffsetFromUTC, 12600);
    // Computed while the handler is in place, so that a warning from this call is caught too.
    const DateRange inOffset = dayRange(offset);
    for (const QDateTime& moment : {local(day, QTime(9, 0)), QDateTime(day, QTime(9, 0), Qt::UTC), offset,
                                    QDateTime(day, QTime(9, 0), QTimeZone("Asia/Tehran"))}) {
        EXPECT_EQ(dayRange(moment).start.date(), day);
        EXPECT_TRUE(jalaliMonthRange(moment).contains(moment));
    }
    // The former handler goes back before the checks that follow, so it is restored whatever they
    // find.
    qInstallMessageHandler(before);
    EXPECT_TRUE(warningsSeen.isEmpty()) << warningsSeen.join(u'\n').toStdString();
    EXPECT_EQ(inOffset.start, QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, 12600));
    EXPECT_EQ(inOffset.end.offsetFromUtc(), 12600);
}
