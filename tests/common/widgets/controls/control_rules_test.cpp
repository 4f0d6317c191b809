/*
 * Checks the rules behind the counter, radio, toggle and icon controls by calling their functions
 * directly, with no widget built and no event sent. The counter and radio rules run from tables:
 * each row becomes one test, whose body passes the row's input to the function and compares the
 * result with the row's expected value. The toggle and icon rules are plain tests with their
 * inputs written in place. No state passes from one check to another, so rows can be added or
 * reordered freely.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/case_names.h"
#include "common/widgets/controls/counter_tools.h"
#include "common/widgets/controls/custom_radio_button.h"
#include "common/widgets/controls/custom_toggle_button.h"
#include "common/widgets/controls/icon_switcher.h"

using namespace widgets;

namespace {

// Picks the CounterTools function a row runs: stepUp, stepDown, or settle for tapOutside.
enum class Action { up, down, tapOutside };

// The expected value is text and not a number, because the way it is written is checked too: no
// exponent, no needless point, no minus before zero.
struct CounterCase {
    const char* name;
    const char* text;
    Action action;
    CounterRange range;
    const char* expected;
};

// Same bounds and step as kPercentDecimal, so rows that differ only in the range show what
// isDecimal changes: 50.7 settles to 50 here, while 2.50 settles to 2.5 there.
constexpr CounterRange kPercent{.step = 1, .minValue = 0, .maxValue = 100};
constexpr CounterRange kPercentDecimal{.step = 1, .minValue = 0, .maxValue = 100, .isDecimal = true};
// A step of 0.1 has no exact binary form: 0.7 + 0.1 comes out just under 0.8 as a double, yet must
// be written 0.8. The minimum is smaller than the step, so 0.05 down gives 0.01.
constexpr CounterRange kTenths{.step = 0.1, .minValue = 0.01, .maxValue = 1000000, .isDecimal = true};
// A fractional minimum on a whole-number range: blank counts as 0.5, one step up gives 1.5, and
// that is cut to 1.
constexpr CounterRange kLarge{.step = 1, .minValue = 0.5, .maxValue = 999999999999};

// Steps are bounded first and then written: 99.5 up would be 100.5 and becomes 100, while 2.5 down
// is 1.5 and is cut to 1. Text that is no number is read as the minimum when stepping, so abc goes
// up to 1, but tapping outside leaves 12abc34 as it is; only blank text turns into the minimum
// there. In the last row 0.6 - 1 is -0.4, which is cut to zero and must lose its sign.
const CounterCase kCounterCases[] = {
    {"up within one step of the maximum gives the maximum", "99.5", Action::up, kPercent, "100"},
    {"up below it adds the step", "98", Action::up, kPercent, "99"},
    {"down within one step of the minimum gives the minimum", "1", Action::down, kPercent, "0"},
    {"down is cut toward zero", "2.5", Action::down, kPercent, "1"},
    {"not a number counts as the minimum", "abc", Action::up, kPercent, "1"},
    {"blank counts as the minimum", "  ", Action::up, kLarge, "1"},
    {"a decimal entry steps to two decimals at most", "2.5", Action::up, kPercentDecimal, "3.5"},
    {"tap outside above the maximum", "150", Action::tapOutside, kPercent, "100"},
    {"tap outside below the minimum", "-3", Action::tapOutside, kPercent, "0"},
    {"tap outside cuts a whole entry", "50.7", Action::tapOutside, kPercent, "50"},
    {"tap outside keeps a decimal entry's decimals", "2.50", Action::tapOutside, kPercentDecimal, "2.5"},
    {"tap outside on not a number keeps it", "12abc34", Action::tapOutside, kPercentDecimal, "12abc34"},
    {"tap outside on blank writes the minimum", " ", Action::tapOutside, kPercentDecimal, "0"},
    {"Persian digits are read", "۱۲", Action::up, kPercent, "13"},
    {"Arabic decimal separator is a point", "۲٫۵", Action::up, kPercentDecimal, "3.5"},
    {"tenths do not drift", "0.7", Action::up, kTenths, "0.8"},
    {"a sum a hair below a whole number is not cut below it", "2.7", Action::up,
     CounterRange{.step = 0.3, .minValue = 0, .maxValue = 100}, "3"},
    {"a small minimum is written as it is", "0.05", Action::down, kTenths, "0.01"},
    {"a large maximum is written without an exponent", "999999999998.5", Action::up, kLarge, "999999999999"},
    {"a large value stays whole", "123456789012", Action::down, kLarge, "123456789011"},
    {"a whole decimal value shows no point", "2", Action::up, kPercentDecimal, "3"},
    {"a whole typed decimal value shows no point", "25", Action::tapOutside, kPercentDecimal, "25"},
    {"down to just above zero is not negative zero", "0.6", Action::down,
     CounterRange{.step = 1, .minValue = -5, .maxValue = 5}, "0"},
};

class CounterRules : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterRules, GiveTheExpectedText) {
    const CounterCase& c = GetParam();
    // Some rows hold Persian digits, so the bytes are decoded as UTF-8 before the rule sees them.
    const QString text = QString::fromUtf8(c.text);
    QString result;
    switch (c.action) {
    case Action::up:
        result = CounterTools::stepUp(text, c.range);
        break;
    case Action::down:
        result = CounterTools::stepDown(text, c.range);
        break;
    case Action::tapOutside:
        result = CounterTools::settle(text, c.range);
        break;
    }
    // toStdString gives UTF-8 again, and comparing it with the C string compares the characters,
    // not the pointers.
    EXPECT_EQ(result.toStdString(), c.expected) << c.name;
}

// The prefix Table is used again for RadioTransitions; the full test names still differ because
// the fixture name is part of them.
INSTANTIATE_TEST_SUITE_P(Table, CounterRules, ::testing::ValuesIn(kCounterCases),
                         case_names::ByName());

using app::ButtonLogic;
using Segment = CustomRadioButton::Segment;

struct RadioCase {
    const char* name;
    ButtonLogic current;
    Segment tapped;
    ButtonLogic expected;
};

// setVal takes settled, unsettled, creditor, showAll.
const ButtonLogic kShowAll = ButtonLogic::setVal(false, false, false, true);
// Each constant has exactly one flag set. Showing everything has a flag of its own, so it is not
// the same as ButtonLogic{}, where none is set.
const ButtonLogic kSettled = ButtonLogic::setVal(true, false, false, false);
const ButtonLogic kUnsettled = ButtonLogic::setVal(false, true, false, false);
const ButtonLogic kCreditor = ButtonLogic::setVal(false, false, true, false);

// Tapping the chosen segment goes back to show all, and tapping another one replaces the choice,
// so creditor followed by settled leaves settled alone. The last two rows start from states the
// constants above do not cover, two flags and none, and must still end with a single flag.
const RadioCase kRadioCases[] = {
    {"from show all, creditor", kShowAll, Segment::creditor, kCreditor},
    {"creditor again shows all", kCreditor, Segment::creditor, kShowAll},
    {"settled while creditor is chosen", kCreditor, Segment::settled, kSettled},
    {"from show all, unsettled", kShowAll, Segment::unsettled, kUnsettled},
    {"unsettled again shows all", kUnsettled, Segment::unsettled, kShowAll},
    {"settled again shows all", kSettled, Segment::settled, kShowAll},
    {"show all with a stray flag still picks the tapped one", ButtonLogic{true, false, true, false}, Segment::settled,
     kSettled},
    {"no flag at all picks the tapped one", ButtonLogic{}, Segment::creditor, kCreditor},
};

class RadioTransitions : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioTransitions, FollowTheTap) {
    const RadioCase& c = GetParam();
    EXPECT_EQ(CustomRadioButton::tapped(c.current, c.tapped), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, RadioTransitions, ::testing::ValuesIn(kRadioCases),
                         case_names::ByName());

// One flag comes back per name, in the order of the names. A name that is not in the list and no
// name at all both leave every flag false.
TEST(ToggleRules, SelectionFollowsTheSelectedName) {
    const QStringList names{"نقد", "کارت", "چک"};
    EXPECT_EQ(CustomToggleButton::selectionFlags(names, QString("کارت")), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(CustomToggleButton::selectionFlags(names, QString("حواله")), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(CustomToggleButton::selectionFlags(names, std::nullopt), (std::vector<bool>{false, false, false}));
}

TEST(ToggleRules, PressReportsTheIndexOrNoneWhenDeselecting) {
    const QStringList names{"a", "b", "c"};
    struct Case {
        std::optional<QString> selected;
        int pressed;
        bool deselectable;
        std::optional<int> expected;
    };
    // No index is expected only when both hold: the pressed option is the selected one and
    // deselectable is true. With b selected, pressing 1 gives none or 1 depending on that flag,
    // while pressing 0 gives 0 either way.
    const Case cases[] = {
        {QString("b"), 0, false, 0},       {QString("b"), 0, true, 0},
        {QString("b"), 1, true, std::nullopt}, {QString("b"), 1, false, 1},
        {QString("z"), 2, true, 2},        {std::nullopt, 1, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomToggleButton::pressResult(names, c.selected, c.pressed, c.deselectable), c.expected)
            << c.pressed << " " << c.deselectable;
}

// The step after the last index returns to 0, so 2 of 3 gives 0. A count of 0 also gives 0, where
// a bare remainder would divide by zero.
TEST(IconSwitcherRules, StepsRoundToTheFirst) {
    EXPECT_EQ(IconSwitcher::nextIndex(0, 3), 1);
    EXPECT_EQ(IconSwitcher::nextIndex(2, 3), 0);
    EXPECT_EQ(IconSwitcher::nextIndex(0, 1), 0);
    EXPECT_EQ(IconSwitcher::nextIndex(0, 0), 0);
}

}  // namespace
