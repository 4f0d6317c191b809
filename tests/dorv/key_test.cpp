#include "dorv/key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dorv/dorv_error.h"

using dorv::Key;

TEST(KeyOrder, IntegersFirstThenStringsByCodeUnits) {
    std::vector<Key> keys{10, 2, "b", "B", "a", "10", "9", ""};
    std::sort(keys.begin(), keys.end(), dorv::KeyLess{});
    std::vector<Key> expected{2, 10, "", "10", "9", "B", "a", "b"};
    EXPECT_EQ(keys, expected);
}

TEST(KeyOrder, Utf16UnitsAboveBmp) {
    // U+1F600 is the surrogate pair D83D DE00, which sorts before U+FFFD in
    // UTF-16 although its code point is higher.
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_LT(dorv::compareUtf16(emoji, replacement), 0);
    EXPECT_GT(dorv::compareUtf16(replacement, emoji), 0);
    // Below U+E000 code point order and UTF-16 order agree.
    EXPECT_GT(dorv::compareUtf16(emoji, "\xED\x9F\xBF"), 0);  // U+D7FF
    // Two supplementary characters: low surrogates decide.
    EXPECT_LT(dorv::compareUtf16("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
    EXPECT_EQ(dorv::compareUtf16("a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"), 0);
    EXPECT_LT(dorv::compareUtf16("a", "a\xF0\x9F\x98\x80"), 0);
}

TEST(KeyLimits, RefusesWhatTheEncodingCannotHold) {
    struct Case { Key key; bool ok; };
    const std::vector<Case> cases{
        {0, true}, {int64_t{4294967295}, true}, {-1, false}, {int64_t{4294967296}, false},
        {std::string(255, 'x'), true}, {std::string(256, 'x'), false},
        {std::string("\xC3\x28"), false},
    };
    for (const auto& c : cases) {
        if (c.ok)
            EXPECT_NO_THROW(dorv::checkKeyEncodable(c.key)) << c.key.toString();
        else
            EXPECT_THROW(dorv::checkKeyEncodable(c.key), dorv::DorvError) << c.key.toString();
    }
}
