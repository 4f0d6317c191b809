#include "key.h"

#include <algorithm>

#include "dorv_error.h"
#include "utf8.h"

namespace dorv {

std::string Key::toString() const {
    return isInt() ? std::to_string(asInt()) : asString();
}

std::size_t Key::hash() const {
    return isInt() ? std::hash<int64_t>{}(asInt()) : std::hash<std::string>{}(asString());
}

namespace {

// Start of the UTF-8 sequence that contains byte i.
std::size_t sequenceStart(std::string_view s, std::size_t i) {
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

// The first UTF-16 code unit of the character starting at i.
uint32_t firstUtf16Unit(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    if (cp >= 0x10000) return 0xD800 + ((cp - 0x10000) >> 10);
    return cp;
}

}  // namespace

int compareUtf16(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i == n) return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    // Byte order is code point order; it differs from UTF-16 order only where a
    // character above U+FFFF (a surrogate pair) meets one from U+E000..U+FFFF.
    // Both sequences agree up to i, so they start at the same place.
    const std::size_t start = sequenceStart(a, i);
    const uint32_t ua = firstUtf16Unit(a, start);
    const uint32_t ub = firstUtf16Unit(b, start);
    if (ua != ub) return ua < ub ? -1 : 1;
    // Same leading unit (same high surrogate): the remaining order is the
    // byte order of the differing bytes.
    return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

// ASCII bytes count as themselves: up to the first other byte, UTF-16 order
// is byte order, and any other character comes after every ASCII one. From
// the first non-ASCII byte on everything counts as 0xFF, so that all keys
// alike up to there tie; past the end of a key that is all ASCII, 0, as a
// shorter key comes first. The kind's bit pushes the bytes one bit right.
KeyPrefix KeyPrefix::of(const Key& key) {
    if (key.isInt()) return {static_cast<uint64_t>(std::max<int64_t>(key.asInt(), 0)), 0};
    const std::string& s = key.asString();
    uint64_t words[2] = {0, 0};
    bool ascii = true;
    for (std::size_t i = 0; i < 16; ++i) {
        uint64_t byte = 0xFF;
        if (ascii && i >= s.size()) {
            byte = 0;
        } else if (ascii) {
            const auto c = static_cast<unsigned char>(s[i]);
            ascii = c < 0x80;
            if (ascii) byte = c;
        }
        words[i / 8] = words[i / 8] << 8 | byte;
    }
    constexpr uint64_t kStrings = uint64_t{1} << 63;
    return {kStrings | words[0] >> 1, words[0] << 63 | words[1] >> 1};
}

int defaultKeyComparator(const Key& a, const Key& b) {
    if (a.isInt()) {
        if (!b.isInt()) return -1;
        return a.asInt() < b.asInt() ? -1 : a.asInt() > b.asInt() ? 1 : 0;
    }
    if (b.isString()) return compareUtf16(a.asString(), b.asString());
    return 1;
}

void checkKeyEncodable(const Key& key) {
    if (key.isInt()) {
        if (key.asInt() < 0 || key.asInt() > 0xFFFFFFFFLL)
            throw DorvError("Integer keys need to be in the range 0 - 0xFFFFFFFF");
        return;
    }
    if (key.asString().size() > 255)
        throw DorvError("String keys need to be at most 255 UTF-8 bytes long.");
    if (!utf8::isValid(key.asString())) throw DorvError("String keys need to be valid UTF-8.");
}

}  // namespace dorv
