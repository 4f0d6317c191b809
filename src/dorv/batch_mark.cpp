/*
 * Packs a batch's byte length into the key of a deletion frame and recovers it, so both directions
 * must agree on the prefix and the digit count.
 */
#include "batch_mark.h"

#include "hex.h"

namespace dorv {

bool BatchMark::isReserved(const Key& key) {
    return !key.isInt() && key.asString().starts_with(kReservedPrefix);
}

Frame BatchMark::of(uint64_t length) {
    return Frame::deletion(Key(std::string(kPrefix) + hex::of(length, kDigits)));
}

std::optional<uint64_t> BatchMark::lengthOf(const Frame& frame) {
    if (!frame.deleted || frame.key.isInt()) return std::nullopt;
    const std::string& text = frame.key.asString();
    // The exact size, 12 + 16 = 28 characters, leaves just the digits to parse after the prefix.
    if (text.size() != kPrefix.size() + kDigits || !text.starts_with(kPrefix)) return std::nullopt;
    return hex::parse(std::string_view(text).substr(kPrefix.size()));
}

}  // namespace dorv
