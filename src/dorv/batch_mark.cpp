#include "batch_mark.h"

#include <string>

namespace dorv {

bool BatchMark::isReserved(const Key& key) {
    return !key.isInt() && key.asString().starts_with(kPrefix);
}

Frame BatchMark::of(uint64_t length) {
    std::string text(kPrefix);
    text.resize(kPrefix.size() + kDigits);
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < kDigits; ++i) text[text.size() - 1 - i] = kHex[(length >> (4 * i)) & 0xF];
    return Frame::deletion(Key(std::move(text)));
}

std::optional<uint64_t> BatchMark::lengthOf(const Frame& frame) {
    if (!frame.deleted || !isReserved(frame.key)) return std::nullopt;
    const std::string& text = frame.key.asString();
    if (text.size() != kPrefix.size() + kDigits) return std::nullopt;
    uint64_t length = 0;
    for (std::size_t i = kPrefix.size(); i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        length = length << 4 | static_cast<uint64_t>(digit);
    }
    return length;
}

}  // namespace dorv
