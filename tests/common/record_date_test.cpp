/*
 * Checks the conversion between microsecond timestamps that carry a UTC flag and Qt's millisecond
 * QDateTime, both ways.
 */
#include <gtest/gtest.h>

#include "common/time/record_date.h"

using namespace common;

TEST(RecordDate, ConvertsToQDateTimeFlooringMicroseconds) {
    const QDateTime utc = toQDateTime(dorv::DateTime{1710930909120999, true});
    EXPECT_EQ(utc.timeSpec(), Qt::UTC);
    EXPECT_EQ(utc.toMSecsSinceEpoch(), 1710930909120);

    // Flooring takes -1 microsecond to -1 millisecond; plain integer division would cut towards
    // zero and give 0.
    const QDateTime beforeEpoch = toQDateTime(dorv::DateTime{-1, false});
    EXPECT_EQ(beforeEpoch.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(beforeEpoch.toMSecsSinceEpoch(), -1);
}

TEST(RecordDate, ConvertsBackKeepingTheZoneFlag) {
    for (const bool utc : {false, true}) {
        // Ends in 000 because microseconds below a whole millisecond would not survive the round
        // trip.
        const dorv::DateTime date{1710930909120000, utc};
        EXPECT_EQ(toRecordDate(toQDateTime(date)), date);
    }
}
