/*
 * Holds the number formatting and parsing functions to exact texts: swapping Persian and ASCII
 * digits, grouping by thousands, writing at most two decimals, and reading typed text back into a
 * double. Each table is looped over with non-fatal EXPECT checks that print the failing input, so
 * one bad row does not hide the rest. The tests share no state.
 */
#include <gtest/gtest.h>

#include "common/number_format.h"
#include "common/persian_digits.h"

using namespace common;

TEST(PersianDigits, ConvertBothWays) {
    EXPECT_EQ(toPersianDigits(u"Tel 0123456789-x"), u"Tel ۰۱۲۳۴۵۶۷۸۹-x");
    // Arabic-Indic digits (from U+0660) are folded to ASCII as well as the Persian ones (from
    // U+06F0).
    EXPECT_EQ(toAsciiDigits(u"۰۱۲۳۴۵۶۷۸۹ ٠١٢٣٤٥٦٧٨٩ abc"), u"0123456789 0123456789 abc");
}

// The order of the two steps shows in the figures: 9.996 rounds to 10.00 and prints as 10, while
// 9.994 rounds to 9.99 and then loses its decimals, giving 9. The minus stays even where no whole
// part is left, so -0.4 prints as -0.
TEST(AddSeparator, RoundsToHundredthsThenDropsTheDecimals) {
    const struct {
        double number;
        const char16_t* expected;
    } cases[] = {
        {0, u"۰"},
        {1234567.891, u"۱,۲۳۴,۵۶۷"},
        {9.996, u"۱۰"},
        {9.994, u"۹"},
        {999.999, u"۱,۰۰۰"},
        {-1234.5, u"-۱,۲۳۴"},
        {-0.4, u"-۰"},
        {1e15, u"۱,۰۰۰,۰۰۰,۰۰۰,۰۰۰,۰۰۰"},
    };
    for (const auto& c : cases) EXPECT_EQ(addSeparator(c.number), QString::fromUtf16(c.expected)) << c.number;
}

TEST(DoubleFormatting, KeepsAtMostTwoDecimalsWithoutTrailingZeros) {
    const struct {
        double number;
        const char* plain;
        const char* percentage;
        const char* persian;
    } cases[] = {
        {12.0, "12", "12 %", "۱۲"},
        {1234.5, "1,234.5", "1,234.5 %", "۱,۲۳۴٫۵"},
        {0.127, "0.13", "0.13 %", "۰٫۱۳"},
        {7.0, "7", "7 %", "۷"},
        {33.333, "33.33", "33.33 %", "۳۳٫۳۳"},
        {12.5, "12.5", "12.5 %", "۱۲٫۵"},
        {100, "100", "100 %", "۱۰۰"},
        {-2.50, "-2.5", "-2.5 %", "-۲٫۵"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleFormatting::withoutTrailingZeros(c.number), c.plain) << c.number;
        EXPECT_EQ(DoubleFormatting::persianWithoutTrailingZeros(c.number), QString::fromUtf8(c.persian)) << c.number;
        EXPECT_EQ(DoubleFormatting::percentage(c.number), c.percentage) << c.number;
    }
}

// The empty text reads as 0, while a lone space throws in the next test. Grouping marks and the
// direction marks U+202A and U+202C are skipped.
TEST(StringToDouble, ReadsTypedNumbersInAnyDigits) {
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"", 0},
        {u"۱۲,۵۰۰", 12500},
        {u"12.5 ", 12.5},
        {u"\u202A۱,۰۰۰\u202C", 1000},  // as a shown amount is wrapped
        {u"۱٬۲۰۰", 1200},               // the Arabic thousands separator
        {u"۱٫۵", 1.5},  // the Arabic decimal separator is a point
        {u"٣٫٢٥", 3.25},
        {u"-۴۲", -42},
        {u"1,234,567.89", 1234567.89},
        {u".5", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(stringToDouble(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
}

// Persian and ASCII decimal points count together, so ۱٫۲.۳ holds two points and is refused like
// 1.2.3.
TEST(StringToDouble, RejectsTextsThatHoldNoNumber) {
    // Letters and signs anywhere are refused, never dropped: "12abc34" is not 1234, "1e20" not 120.
    for (const char16_t* text : {u"abc", u" ", u"-", u"1.2.3", u"12-3", u"۱٫۲.۳", u"--1", u"12abc34", u"1e20",
                                 u"12.5 تومان", u"+5", u"5%", u"inf", u"nan"})
        EXPECT_THROW(stringToDouble(QString::fromUtf16(text)), NumberFormatError) << QString::fromUtf16(text).toStdString();
}
