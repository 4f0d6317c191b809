/*
 * Checks model::toIso8601 and model::parseIso8601 against fixed texts and against Qt, and
 * model::Uuid::v1 against the form of a time-based id. The fixed texts are in Tehran time, so they
 * hold only when the process runs with that local zone. The comparison with Qt checks the written
 * text first and then reads that same text back, so a fault in writing stops the test before
 * reading is tried.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "model/iso_date.h"
#include "model/uuid.h"

#include <regex>
#include <set>

using model::DateTime;

namespace {
// 2024-03-20T10:35:09.120Z; Tehran is 3:30 ahead (no daylight saving since 2022).
constexpr int64_t kInstant = 1710930909120000;
}  // namespace

// The UTC flag leaves no trace in the text: a flagged instant also comes out in local time,
// without a Z. The instant -1 lies one microsecond before 03:30 in Tehran, so splitting it into
// parts has to round toward the past, not toward zero.
TEST(IsoDate, WritesLocalTimeWithMillisecondsAndMicroseconds) {
    EXPECT_EQ(model::toIso8601(DateTime{kInstant, false}), "2024-03-20T14:05:09.120");
    EXPECT_EQ(model::toIso8601(DateTime{kInstant + 7, false}), "2024-03-20T14:05:09.120007");
    EXPECT_EQ(model::toIso8601(DateTime{kInstant, true}), "2024-03-20T14:05:09.120");
    EXPECT_EQ(model::toIso8601(DateTime{-1, false}), "1970-01-01T03:29:59.999999");
}

TEST(IsoDate, ReadsTheCommonForms) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // A zone in the text sets isUtc and is taken off the time: 12:35:09.120+02:00 is
    // 10:35:09.120Z. A fraction is read by place, so .12 means 120 ms. A date alone is local
    // midnight, which is kInstant less 14:05:09.120.
    const std::vector<Case> cases{
        {"2024-03-20T14:05:09.120", DateTime{kInstant, false}},
        {"2024-03-20T14:05:09.120007", DateTime{kInstant + 7, false}},
        {"2024-03-20 14:05:09.12", DateTime{kInstant, false}},
        {"2024-03-20T10:35:09.120Z", DateTime{kInstant, true}},
        {"2024-03-20T12:35:09.120+02:00", DateTime{kInstant, true}},
        {"2024-03-20T10:35:09.120-0000", DateTime{kInstant, true}},
        {"2024-03-20T14:05:09", DateTime{kInstant - 120000, false}},
        {"20240320T140509", DateTime{kInstant - 120000, false}},
        {"2024-03-20", DateTime{kInstant - (14 * 3600 + 5 * 60 + 9) * 1000000LL - 120000, false}},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-02-30T00:00", std::nullopt},
        {"yesterday", std::nullopt},
        // Beyond what microseconds since 1970 can hold, not wrapped round.
        {"791324-03-20T10:35:09.120", std::nullopt},
        {"299999-01-01T00:00:00Z", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = model::parseIso8601(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
        if (got) {
            EXPECT_EQ(got->micros, c.expected->micros) << c.text;
            EXPECT_EQ(got->isUtc, c.expected->isUtc) << c.text;
        }
    }
}

// Dates are converted without asking the platform for every one; the answers must be the platform's,
// also around the changes of the clocks (Tehran kept daylight saving until 2022).
TEST(IsoDate, AgreesWithThePlatformAroundChangesOfTheClocks) {
    std::vector<int64_t> instantsMs;
    for (const QDateTime& from : {QDateTime(QDate(2021, 3, 20), QTime(), Qt::UTC), QDateTime(QDate(2021, 9, 20), QTime(), Qt::UTC)})
        for (int64_t ms = from.toMSecsSinceEpoch(), end = ms + 4 * 86400000LL; ms < end; ms += 7 * 60000 + 13)
            instantsMs.push_back(ms);
    // The odd stride of 37 days, 5 hours and 777 ms moves the time of day and the milliseconds at
    // each step.
    for (int64_t ms = -2208988800000LL; ms < 4102444800000LL; ms += 86400000LL * 37 + 3600000 * 5 + 777)
        instantsMs.push_back(ms);
    for (const int64_t ms : instantsMs) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        const std::string expected = local.toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString();
        const std::string written = model::toIso8601(DateTime{ms * 1000, false});
        ASSERT_EQ(written, expected) << ms;
        const auto read = model::parseIso8601(written);
        ASSERT_TRUE(read.has_value()) << written;
        // Not compared with ms itself: when the clocks go back an hour repeats, and its local text
        // fits two instants. Reading has to pick the one Qt picks.
        ASSERT_EQ(read->micros / 1000, QDateTime(local.date(), local.time(), Qt::LocalTime).toMSecsSinceEpoch())
            << written;
    }
}

TEST(Uuid, TimeBasedUniqueAndWithoutAHardwareAddress) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string id = model::Uuid::v1();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        ASSERT_TRUE(seen.insert(id).second) << "repeated " << id;
        // The multicast bit of the node's first octet marks a random node id.
        ASSERT_TRUE(std::stoi(id.substr(24, 2), nullptr, 16) & 1) << id;
    }
}
