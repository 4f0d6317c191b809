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
