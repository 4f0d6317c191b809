#include "services/lists/letter_set.h"

#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>
#include <vector>

#include "services/lists/search_fold.h"
#include "services/lists/text_find.h"

namespace {

std::u16string folded(const char* utf8) { return lists::searchKey(QString::fromUtf8(utf8)).toStdU16String(); }

// Texts as the lists fold them: Persian with half-spaces, the Arabic yeh and
// kaf, Persian and Arabic-Indic digits, Latin, signs, and units that share a
// bit (an accented letter, a vowel mark, a Chinese character).
std::vector<std::u16string> texts() {
    std::vector<std::u16string> out;
    for (const char* text : {"میز‌تحریر چوبی", "كيف مدرسه", "يخچال ى", "چای ۱۴۰۲", "قند ٣٥", "ab-123 (x)",
                             "گلدان_سفالی", "ژاکت پشمی", "café crème", "مَدرسه", "茶 tea", "", "۰۹۱۲", "ۀ همه",
                             "a\nb", "~{}|`^[]\\@?>=<;:/.,+*)('&%$#\"!"})
        out.push_back(folded(text));
    return out;
}

// Every unit of the texts alone, every pair of neighbouring units, and
// units no text holds, some of them sharing a bit with ones that are held.
std::vector<std::u16string> needles(const std::vector<std::u16string>& all) {
    std::set<std::u16string> out{u"", u"q", u"ظ", u"9", u"é", u"\u00e8", u"\u064e", u"\u0650", u"茶", u"\u8336\u8336"};
    for (const auto& text : all)
        for (std::size_t i = 0; i < text.size(); ++i) {
            out.insert(text.substr(i, 1));
            out.insert(text.substr(i, 2));
        }
    return {out.begin(), out.end()};
}

TEST(LetterSet, NeverRulesOutAHeldNeedleAndAnswersOneOwnLetterExactly) {
    const auto all = texts();
    for (const auto& needle : needles(all)) {
        const lists::LetterSet wanted(needle);
        for (const auto& text : all) {
            const bool holds = lists::holdsText(text, needle);
            const bool mayHold = lists::LetterSet(text).holdsAll(wanted);
            const std::string shown =
                QString::fromStdU16String(needle).toStdString() + " in " + QString::fromStdU16String(text).toStdString();
            if (holds) {
                EXPECT_TRUE(mayHold) << shown;
            }
            if (lists::LetterSet::answersAlone(needle)) {
                EXPECT_EQ(mayHold, holds) << shown;
            }
        }
    }
}

TEST(LetterSet, OnlyOneLetterWithABitOfItsOwnAnswersAlone) {
    for (const std::u16string needle : {u"", u"a", u"0", u"ی", u"ک", u"ء", u"ي", u"ۀ", u"~"})
        EXPECT_TRUE(lists::LetterSet::answersAlone(needle)) << QString::fromStdU16String(needle).toStdString();
    for (const std::u16string needle : {u"ab", u"é", u"\u064e", u"茶", u"\n", u"A"})
        EXPECT_FALSE(lists::LetterSet::answersAlone(needle)) << QString::fromStdU16String(needle).toStdString();
}

TEST(LetterSet, ReadFromUtf8EqualsReadFromUtf16) {
    auto all = texts();
    all.push_back(u"\U0001F600 emoji"); // beyond U+FFFF: two surrogates
    for (const auto& text : all)
        EXPECT_EQ(lists::LetterSet::ofUtf8(QString::fromStdU16String(text).toStdString()), lists::LetterSet(text))
            << QString::fromStdU16String(text).toStdString();
    // A broken sequence never hides the letters after it, which a byte search finds.
    for (const auto& [broken, letter] : std::vector<std::pair<std::string, char16_t>>{
             {"\xC3" "a", u'a'}, {"\xE2\x82" "b", u'b'}, {"z\xF0\x9F\x98", u'z'}, {"\x80" "c", u'c'}})
        EXPECT_TRUE(lists::LetterSet::ofUtf8(broken).holdsAll(lists::LetterSet(std::u16string(1, letter)))) << broken;
}

}  // namespace
