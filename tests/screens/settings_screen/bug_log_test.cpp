/*
 * Checks how the error log orders its entries, cuts them down to the latest 200 and words their
 * dates. The fixture writes through its own box handle, while BugLog reads the same records
 * through the services, so a trim shows up in both. The texts are tested without a store.
 */
#include <gtest/gtest.h>

#include "app/l10n/shown_digits.h"
#include "common/time/record_date.h"
#include "screens/settings_screen/services/bug_log.h"
#include "services/box_names.h"
#include "services/boxes.h"
#include "shop_records.h"
#include "support/test_store.h"

using namespace settings;

namespace {

const QDateTime kFirst(QDate(2024, 3, 24), QTime(9, 5));  // ۱۴۰۳/۰۱/۰۵

class BugLogTest : public ::testing::Test {
protected:
    // boxes_ is declared before bugs_ because bugs_ is opened from it.
    BugLogTest() : bugs_(boxes_.open<model::Bug>(services::box_names::kBugs)) {}

    // `count` entries a minute apart from kFirst, stored in a shuffled key order.
    void storeEntries(int count) {
        for (int i = 0; i < count; ++i) {
            // Key order must not match time order, or sorting by key would pass too: entry 1 gets
            // 37-1 and the later entry 28 gets 36-28. The index at the end keeps the keys unique.
            const std::string id = std::to_string((i * 37) % 1000) + "-" + std::to_string(i);
            bugs_.put(id, shop_records::bug(id, common::toRecordDate(kFirst.addSecs(60 * i)), "entry " + std::to_string(i)));
        }
    }
    BugLog log() const { return BugLog(services::Boxes(dorv::Dorv()).box(services::kBugBox)); }

    test_store::TempBoxes boxes_;
    dorv::Box<model::Bug> bugs_;
};

TEST_F(BugLogTest, TrimmingKeepsTheLatest200InOnePass) {
    const struct {
        int stored;
        std::size_t left;
    } cases[] = {{0, 0}, {3, 3}, {200, 200}, {201, 200}, {205, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases share one store, so each starts by emptying it.
        log().clear();
        storeEntries(c.stored);
        const auto revision = log().box().revision();
        const auto shown = log().trimmed();
        EXPECT_EQ(bugs_.length(), c.left);
        EXPECT_EQ(shown.size(), c.left);
        // Nothing to trim writes nothing.
        if (c.stored <= 200) EXPECT_EQ(log().box().revision(), revision);
        if (shown.empty()) continue;
        // With 205 stored, the first shown is entry 204 and the last entry 5; entries 0 to 4 are
        // gone.
        EXPECT_EQ(shown.front()->title, "entry " + std::to_string(c.stored - 1));
        EXPECT_EQ(shown.back()->title, "entry " + std::to_string(c.stored - int(c.left)));
        // The oldest gone are exactly those below the kept ones.
        for (int i = 0; i < c.stored - int(c.left); ++i)
            EXPECT_FALSE(bugs_.containsKey(std::to_string((i * 37) % 1000) + "-" + std::to_string(i)));
    }
}

TEST_F(BugLogTest, EntriesOfTheSameMomentAreBothShown) {
    storeEntries(1);
    for (const std::string id : {"a", "b"}) bugs_.put(id, shop_records::bug(id, common::toRecordDate(kFirst.addDays(1))));
    const auto shown = log().latestFirst();
    ASSERT_EQ(shown.size(), 3u);
    // The order of two equal dates is left open; both must be there, ahead of the older entry.
    EXPECT_NE(shown[0]->bugId, shown[1]->bugId);
    EXPECT_EQ(shown[2]->title, "entry 0");
}

TEST(BugLogTexts, DatesAndTimeAsTheLogShowsThem) {
    EXPECT_EQ(BugLog::shortDate(kFirst), QStringLiteral("۱۴۰۳/۰۱/۰۵"));
    EXPECT_EQ(BugLog::longDate(kFirst), QStringLiteral("۰۵ فروردین  ۱۴۰۳"));
    // Hours and minutes are not padded: 09:05 reads 9:5.
    EXPECT_EQ(BugLog::timeText(kFirst), app::shownDigits(u"9:5"));
    EXPECT_EQ(BugLog::timeText(QDateTime(QDate(2024, 3, 24), QTime(0, 0))), app::shownDigits(u"0:0"));
    EXPECT_EQ(BugLog::timeText(QDateTime(QDate(2024, 3, 24), QTime(23, 59))), app::shownDigits(u"23:59"));
}

}  // namespace
