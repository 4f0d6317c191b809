#include "letter_set.h"

namespace lists {

namespace {

// The bits: 0-9 digits, 10-35 a-z, 36-77 the Arabic letters U+0621..U+064A,
// 78-84 the Persian letters beyond them, 85-116 the ASCII signs; units with
// no bit of their own share 117-127.
constexpr int kArabicFirst = 36;
constexpr int kPersianFirst = 78;
constexpr char16_t kPersian[] = {u'\u067E', u'\u0686', u'\u0698', u'\u06A9', u'\u06AF', u'\u06CC', u'\u06C0'};
constexpr int kSignsFirst = 85;
constexpr int kSharedFirst = 117;
constexpr int kShared = 128 - kSharedFirst;

// The place of an ASCII sign among the 32 printable ones that are neither
// a letter nor a digit; -1 for any other unit.
int signPlace(char16_t unit) {
    if (unit >= u'!' && unit <= u'/') return unit - u'!';             // 15
    if (unit >= u':' && unit <= u'@') return 15 + (unit - u':');      // 7
    if (unit >= u'[' && unit <= u'`') return 22 + (unit - u'[');      // 6
    if (unit >= u'{' && unit <= u'~') return 28 + (unit - u'{');      // 4
    return -1;
}

// The unit's own bit, or -1 when it shares one.
int ownBit(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'a' && unit <= u'z') return 10 + (unit - u'a');
    if (unit >= u'\u0621' && unit <= u'\u064A') return kArabicFirst + (unit - u'\u0621');
    for (int i = 0; i < int(std::size(kPersian)); ++i)
        if (unit == kPersian[i]) return kPersianFirst + i;
    if (const int sign = signPlace(unit); sign >= 0) return kSignsFirst + sign;
    return -1;
}

int bitOf(char16_t unit) {
    const int own = ownBit(unit);
    return own >= 0 ? own : kSharedFirst + unit % kShared;
}

}  // namespace

LetterSet::LetterSet(std::u16string_view text) {
    for (const char16_t unit : text) {
        const int bit = bitOf(unit);
        bits_[std::size_t(bit / 64)] |= uint64_t(1) << (bit % 64);
    }
}

LetterSet LetterSet::ofUtf8(std::string_view text) {
    LetterSet set;
    const auto add = [&](char32_t unit) {
        const int bit = bitOf(char16_t(unit));
        set.bits_[std::size_t(bit / 64)] |= uint64_t(1) << (bit % 64);
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence the lead byte starts; a stray byte is one unit of its own.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const auto continues = [&](std::size_t k) { return (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80; };
        bool whole = length > 1 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = continues(k);
        if (!whole) {
            add(lead);
            ++i;
            continue;
        }
        char32_t point = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (point > 0xFFFF) {
            // Two surrogates, as UTF-16 writes it.
            add(0xD800 + ((point - 0x10000) >> 10));
            add(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            add(point);
        }
        i += length;
    }
    return set;
}

bool LetterSet::answersAlone(std::u16string_view needle) {
    return needle.empty() || (needle.size() == 1 && ownBit(needle.front()) >= 0);
}

}  // namespace lists
