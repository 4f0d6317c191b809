#include "services/lists/text_find.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FindCase {
    const char* name;
    std::u16string text;
    std::u16string needle;
};

void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class TextFind : public ::testing::TestWithParam<FindCase> {};

// The wide search answers as the plain one does, wherever the needle falls
// against the eight-unit steps, and at every length of text around them.
TEST_P(TextFind, AnswersAsThePlainFind) {
    const auto& [name, text, needle] = GetParam();
    for (std::size_t pad = 0; pad < 10; ++pad) {
        const std::u16string padded = std::u16string(pad, u'x') + text;
        for (std::size_t cut = 0; cut <= padded.size(); ++cut) {
            const std::u16string_view shown(padded.data(), cut);
            EXPECT_EQ(lists::holdsText(shown, needle), shown.find(needle) != std::u16string_view::npos)
                << "pad " << pad << ", cut " << cut;
        }
    }
}

// A view may start anywhere in its text (a field inside a longer folded
// text): the wide search reads it at any alignment, whatever its length
// against one, two or four steps of eight units.
TEST(TextFindViews, AnswerAsThePlainFindAtEveryStartAndLength) {
    std::u16string buffer;
    for (int i = 0; i < 160; ++i) buffer += char16_t(u'\u0645' + i % 7);
    for (std::size_t start = 0; start < 64; ++start)
        for (const std::size_t length : {7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
            const std::u16string_view view(buffer.data() + start, length);
            for (const std::u16string_view needle : {view.substr(length - 2), view.substr(0, 1), view.substr(length / 2, 3),
                                                     std::u16string_view(u"\u0645\u0645")}) {
                EXPECT_EQ(lists::holdsText(view, needle), view.find(needle) != std::u16string_view::npos)
                    << "start " << start << ", length " << length;
            }
        }
}

const std::u16string kLong = u"میزتحریرچوبی\nab-123\nدرسهکشو\nمبلمان";

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFind,
    ::testing::Values(FindCase{"EmptyNeedle", kLong, u""}, FindCase{"EmptyText", u"", u"م"},
                      FindCase{"FirstLetter", kLong, u"م"}, FindCase{"LastLetter", kLong, u"ن"},
                      FindCase{"Word", kLong, u"تحریر"}, FindCase{"AcrossTheFields", kLong, u"ی\nab"},
                      FindCase{"Absent", kLong, u"کمد"}, FindCase{"LongerThanText", u"میز", u"میزتحریر"},
                      FindCase{"FirstUnitOftenNotTheRest", u"ababababababababac", u"abac"},
                      // 0x0645 and 0x4506 share their bytes in another order.
                      FindCase{"SwappedBytesAreNotEqual", u"\u4506\u4506\u4506\u4506\u4506\u4506\u4506\u4506\u4506", u"\u0645"},
                      FindCase{"HighByteOnlyDiffers", u"\u0645\u0745\u0845\u0945\u0a45\u0b45\u0c45\u0d45\u0e45", u"\u0f45"}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

}  // namespace
