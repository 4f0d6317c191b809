/*
 * Checks the folding that makes searches ignore case, blanks, invisible marks and the Arabic or
 * Persian form of a letter or digit. One table of texts runs through each entry point, in UTF-16
 * and in UTF-8, and all must give the same key. Further tests cover broken UTF-8 and an ordering
 * of UTF-8 strings.
 */
#include "services/lists/search_fold.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct FoldCase {
    const char* name;
    const char16_t* text;
    const char16_t* folded;
};

// GoogleTest finds this by argument lookup, so a failure shows the case's name in place of raw
// pointers.
void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.name; }

class SearchFold : public ::testing::TestWithParam<FoldCase> {};

// The UTF-8 and the UTF-16 forms fold alike, and the byte path and Qt's
// case mapping agree: a Latin letter anywhere sends the whole text through Qt.
TEST_P(SearchFold, FoldsEveryFormAlike) {
    const QString text = QString::fromUtf16(GetParam().text);
    const QString expected = QString::fromUtf16(GetParam().folded);
    EXPECT_EQ(lists::searchKey(text), expected);
    EXPECT_EQ(lists::foldForSearch(text), expected.toStdString());
    EXPECT_EQ(lists::foldForSearch(std::string_view(text.toStdString())), expected.toStdString());
    const std::string slow = (text + u'É').toStdString();
    EXPECT_EQ(lists::foldForSearch(std::string_view(slow)), (expected + u'é').toStdString());
    // The buffer starts with an x to show that the key is added after what is already there.
    std::u16string out = u"x";
    lists::appendSearchKey(out, text.toStdString());
    EXPECT_EQ(QString::fromStdU16String(out), u'x' + expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchFold,
    ::testing::Values(FoldCase{"ascii_lowered_blanks_dropped", u"Sara  KARIMI", u"sarakarimi"},
                      FoldCase{"tab_and_newline_dropped", u"a\tb\nc", u"abc"},
                      FoldCase{"arabic_yeh", u"علي", u"علی"},
                      FoldCase{"arabic_alef_maksura", u"موسى", u"موسی"},
                      FoldCase{"arabic_kaf", u"كتاب", u"کتاب"},
                      FoldCase{"persian_letters_kept", u"علی کتاب", u"علیکتاب"},
                      FoldCase{"persian_digits", u"۱۲۴", u"124"},
                      FoldCase{"arabic_indic_digits", u"\u0661\u0662\u0660", u"120"},
                      FoldCase{"half_space_as_blank", u"میز\u200Cتحریر", u"میزتحریر"},
                      FoldCase{"zero_width_joiners", u"a\u200Bb\u200Dc\u2060d\uFEFFe", u"abcde"},
                      FoldCase{"direction_marks", u"\u200Fعلی\u200E", u"علی"},
                      FoldCase{"no_break_spaces", u"Ali\u00A0Reza\u202Fx", u"alirezax"},
                      FoldCase{"greek_case", u"ΣΟΦΙΑ", u"σοφια"},
                      FoldCase{"beyond_the_basic_plane", u"😀 X", u"😀x"},
                      FoldCase{"empty", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// Text typed on an Arabic keyboard, or with a blank for the half-space,
// finds what a Persian keyboard stored.
TEST(SearchFold, ArabicAndPersianTypingFindEachOther) {
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        {u"علي", u"علی"}, {u"كيك", u"کیک"}, {u"۱۲", u"12"}, {u"\u0661\u0662", u"۱۲"}, {u"میز تحریر", u"میز\u200Cتحریر"}};
    for (const auto& [typed, stored] : pairs)
        EXPECT_EQ(lists::searchKey(QString::fromUtf16(typed)), lists::searchKey(QString::fromUtf16(stored)))
            << QString::fromUtf16(typed).toStdString();
}

TEST(SearchFold, BrokenUtf8GoesThroughQtWithoutHarm) {
    // The last two bytes begin a three-byte sequence that never ends; the result must equal that
    // of Qt's own decoding.
    const std::string broken = "AB\xE2\x80";
    EXPECT_EQ(lists::foldForSearch(std::string_view(broken)),
              lists::searchKey(QString::fromUtf8(broken.data(), qsizetype(broken.size()))).toStdString());
}

TEST(SearchFold, OrdersAsUtf16CodeUnitsWould) {
    // The last two tell the orders apart. U+1F600 starts with the surrogate D83D, below FF21, so
    // it comes first in UTF-16; as UTF-8 bytes it starts with F0, above the EF of U+FF21, and a
    // plain byte comparison would turn them round.
    const QString ordered[] = {"", "A", "Ab", "a", "é", "علی", "\U0001F600", "\uFF21"};
    for (const QString& a : ordered)
        for (const QString& b : ordered)
            EXPECT_EQ(lists::utf16Less(a.toStdString(), b.toStdString()), a < b) << a.toStdString() << " " << b.toStdString();
}

}  // namespace
