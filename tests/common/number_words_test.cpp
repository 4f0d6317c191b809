/*
 * Checks how numbers are read out in Persian words, first for whole unsigned values and then for
 * amounts held as doubles. The amount tests tie the words to the figure as it is printed, so
 * 12.996 is read as thirteen. Values too large for words, NaN and infinity must still give some
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/number_words.h"

using namespace common;

// Groups of three digits are read from the top and joined with و, and a group of zeros is left
// out: 3,000,000,000,070 is three trillion and seventy. A single thousand keeps its one (یک هزار),
// but a single hundred does not (صد).
TEST(PersianWords, ReadsWholeNumbers) {
    const struct {
        uint64_t number;
        const char16_t* words;
    } cases[] = {
        {0, u"صفر"},
        {7, u"هفت"},
        {12, u"دوازده"},
        {20, u"بیست"},
        {45, u"چهل و پنج"},
        {101, u"صد و یک"},
        {219, u"دویست و نوزده"},
        {1'000, u"یک هزار"},
        {1'001, u"یک هزار و یک"},
        {2'500'000, u"دو میلیون و پانصد هزار"},
        {1'000'000'000, u"یک میلیارد"},
        {3'000'000'000'070, u"سه تریلیون و هفتاد"},
        {999'999'999'999'999,
         u"نهصد و نود و نه تریلیون و نهصد و نود و نه میلیارد و نهصد و نود و نه میلیون و نهصد و نود و نه "
         u"هزار و نهصد و نود و نه"},
        {1'000'000'000'000'000, u"یک کوادریلیون"},
    };
    for (const auto& c : cases) EXPECT_EQ(persianWords(c.number), QString::fromUtf16(c.words)) << c.number;
}

TEST(PersianWords, ReadsTheLargestValueOfItsType) {
    // The largest uint64_t is 18,446,744,073,709,551,615, so the scale words must reach
    // quintillions.
    EXPECT_TRUE(persianWords(std::numeric_limits<uint64_t>::max()).startsWith(u"هجده کوینتیلیون"));
}

// The words follow the printed figure, never the stored fraction.
TEST(AmountInWords, ReadsTheFigureThatIsPrinted) {
    const struct {
        double amount;
        const char16_t* words;
    } cases[] = {
        {0, u"صفر"},
        {12.996, u"سیزده"},        // printed as ۱۳
        {12.5, u"دوازده"},         // printed as ۱۲
        {-1500, u"یک هزار و پانصد"},  // no sign in words
        {-0.4, u"صفر"},
        {1e15 - 1, u"نهصد و نود و نه تریلیون و نهصد و نود و نه میلیارد و نهصد و نود و نه میلیون و نهصد و نود و نه "
                   u"هزار و نهصد و نود و نه"},
    };
    for (const auto& c : cases) EXPECT_EQ(amountInWords(c.amount), QString::fromUtf16(c.words)) << c.amount;
}

TEST(AmountInWords, FiguresBeyondWordsStayFigures) {
    // 1e25 is past the range of uint64_t (about 1.8e19), so the expected text is the printed
    // figure without its separators.
    EXPECT_EQ(amountInWords(1e25), addSeparator(1e25).remove(u','));
    EXPECT_FALSE(amountInWords(std::nan("")).isEmpty());
    EXPECT_FALSE(amountInWords(std::numeric_limits<double>::infinity()).isEmpty());
}
