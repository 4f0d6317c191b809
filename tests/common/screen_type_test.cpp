/*
 * Pins the widths at which the screen type changes between mobile, tablet and desktop, for a
 * window alone and for one with a side bar.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/screen_type.h"

using common::ScreenType;

// Exactly 500 is desktop, though the widths just below and above it are mobile and tablet. NaN,
// which fails every ordering comparison, must come out as desktop.
TEST(ScreenType, FollowsTheWindowWidthWithFiveHundredWide) {
    const struct {
        double width;
        ScreenType expected;
    } cases[] = {
        {0, ScreenType::mobile},
        {499.9, ScreenType::mobile},
        {500, ScreenType::desktop},
        {500.1, ScreenType::tablet},
        {999.9, ScreenType::tablet},
        {1000, ScreenType::desktop},
        {2560, ScreenType::desktop},
        {std::numeric_limits<double>::quiet_NaN(), ScreenType::desktop},
    };
    for (const auto& c : cases) EXPECT_EQ(common::screenType(c.width), c.expected) << c.width;
}

// A side bar of 200 (medium) or 300 (wide) beside a main part of 400.
TEST(ScreenType, BesideASideBarNarrowsWhereBothDoNotFit) {
    // 400 + 200 = 600 is the least width that holds both parts, so 599.9 is mobile here although
    // it would be tablet on its own.
    const struct {
        double width;
        ScreenType expected;
    } cases[] = {
        {450, ScreenType::mobile},   {500, ScreenType::mobile},    {599.9, ScreenType::mobile},
        {600, ScreenType::tablet},   {999.9, ScreenType::tablet},  {1000, ScreenType::desktop},
    };
    for (const auto& c : cases) EXPECT_EQ(common::screenTypeBeside(c.width, 400, 200, 300), c.expected) << c.width;
}
