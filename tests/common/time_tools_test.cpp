/*
 * Drives the date chooser with a picker that answers at once, to check what the picker is asked
 * and how its answer comes back. chooseDate turns the starting day into a Jalali date, passes it
 * to the picker with a first and last day, and hands the chosen day, or none, to the callback as a
 * QDateTime.
 */
#include <gtest/gtest.h>

#include "common/time/jalali_date_picker.h"
#include "common/time/time_tools.h"

using namespace common;

namespace {

class FakePicker : public JalaliDatePicker {
public:
    explicit FakePicker(std::optional<JalaliDate> answer) : answer_(answer) {}

    void pick(JalaliDate first, JalaliDate last, JalaliDate initial,
              std::function<void(std::optional<JalaliDate>)> done) override {
        this->first = first;
        this->last = last;
        this->initial = initial;
        // Called before pick returns, so a test can read its result right after chooseDate without
        // running an event loop.
        done(answer_);
    }

    JalaliDate first, last, initial;

private:
    std::optional<JalaliDate> answer_;
};

}  // namespace

TEST(ChooseDate, OpensOnTheInitialDayAndReturnsTheStartOfTheChosenDay) {
    // 1402/12/29 is the last day of that Jalali year and falls on 2024-03-19; the expected result
    // is its midnight, not the 14:05 passed in.
    FakePicker picker(JalaliDate{1402, 12, 29});
    std::optional<QDateTime> result;
    TimeTools::chooseDate(picker, QDateTime(QDate(2023, 7, 31), QTime(14, 5)),
                          [&](std::optional<QDateTime> chosen) { result = chosen; });
    EXPECT_EQ(picker.first, (JalaliDate{1375, 8, 1}));
    EXPECT_EQ(picker.last, (JalaliDate{1450, 9, 1}));
    EXPECT_EQ(picker.initial, (JalaliDate{1402, 5, 9}));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, QDateTime(QDate(2024, 3, 19), QTime(0, 0)));
}

TEST(ChooseDate, StartsAtTodayAndGivesNoneWhenDismissed) {
    FakePicker picker(std::nullopt);
    bool called = false;
    // Starts with a value, so the none checked below must have come through the callback.
    std::optional<QDateTime> result = QDateTime::currentDateTime();
    TimeTools::chooseDate(picker, std::nullopt, [&](std::optional<QDateTime> chosen) {
        called = true;
        result = chosen;
    });
    EXPECT_EQ(picker.initial, jalali::fromGregorian(QDate::currentDate()));
    EXPECT_TRUE(called);
    EXPECT_EQ(result, std::nullopt);
}
