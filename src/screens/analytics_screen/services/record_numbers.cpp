/*
 * Gives record keys their numbers and finds either from the other. A key is encoded as a book
 * byte, a kind byte and its own bytes, appended to one buffer; a span per number says where it
 * lies, and the table holds numbers hashed by those bytes. find leaves the encoded key in
 * scratch_, which add and erase go on to use. Erased keys stay in the buffer as dead bytes until
 * compact drops them.
 */
#include "record_numbers.h"

#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace analytics {

namespace {

// Dead bytes are dropped once they pass both this and the bytes still used.
constexpr std::size_t kCompactFrom = 64 * 1024;

// A key in the form the shop's records are given ids in, a UUID in lower
// case, kept as its 16 bytes: 17 bytes where its text takes 37.
bool packUuid(std::string& out, std::string_view text) {
    constexpr std::size_t kLength = 36;
    if (text.size() != kLength) return false;
    // Filled aside and appended only when the whole text fits, so that after a refusal encode can
    // still append the text form to an untouched buffer.
    char packed[17] = {'u'};
    std::size_t at = 1;
    int high = -1;
    for (std::size_t i = 0; i < kLength; ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
            continue;
        }
        // Upper-case digits are refused, because unpackUuid writes lower case and the original
        // text would be lost.
        int nibble = -1;
        if (c >= '0' && c <= '9') nibble = c - '0';
        else if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
        else return false;
        if (high < 0) {
            high = nibble;
        } else {
            // The digits "3f" become 3 << 4 | 15, which is 63; 32 digits fill places 1 to 16.
            packed[at++] = static_cast<char>(high << 4 | nibble);
            high = -1;
        }
    }
    out.append(packed, sizeof packed);
    return true;
}

// A packed id as the text it was given in.
std::string unpackUuid(std::string_view packed) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        const auto byte = static_cast<unsigned char>(packed[i]);
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0xF]);
    }
    return text;
}

}  // namespace

// A given key always takes the same form, and the kind byte keeps integers apart from texts, so
// equal bytes mean the same book and key.
void RecordNumbers::encode(std::string& out, uint8_t book, const dorv::Key& key) {
    out.clear();
    out.push_back(static_cast<char>(book));
    if (key.isInt()) {
        const int64_t number = key.asInt();
        char raw[sizeof number];
        std::memcpy(raw, &number, sizeof number);
        out.push_back('i');
        out.append(raw, sizeof raw);
    } else if (const std::string& text = key.asString(); !packUuid(out, text)) {
        out.push_back('s');
        out.append(text);
    }
}

std::string_view RecordNumbers::keyOf(uint32_t number) const {
    const Span span = spans_[number];
    return std::string_view(bytes_).substr(span.start, span.length);
}

int RecordNumbers::compare(uint32_t a, uint32_t b) const {
    // Past the book: the kind of the key, then the key.
    const std::string_view first = keyOf(a).substr(1), second = keyOf(b).substr(1);
    const char kindA = first.front(), kindB = second.front();
    if (kindA == 'i' || kindB == 'i') {
        // Integer keys come before text keys.
        if (kindA != kindB) return kindA == 'i' ? -1 : 1;
        int64_t x = 0, y = 0;
        // Copied out because the number may start at any byte of the buffer, aligned or not.
        std::memcpy(&x, first.data() + 1, sizeof x);
        std::memcpy(&y, second.data() + 1, sizeof y);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Packed ids keep the order of their texts: lower-case hexadecimal
    // digits rank as the nibbles they stand for, and the hyphens stand alike.
    if (kindA == 'u' && kindB == 'u') return std::memcmp(first.data() + 1, second.data() + 1, 16);
    if (kindA == 's' && kindB == 's') return dorv::compareUtf16(first.substr(1), second.substr(1));
    const auto text = [](std::string_view held) {
        return held.front() == 'u' ? unpackUuid(held.substr(1)) : std::string(held.substr(1));
    };
    // One id is packed and the other is plain text, so both are compared as text.
    return dorv::compareUtf16(text(first), text(second));
}

std::size_t RecordNumbers::hashOf(std::string_view encoded) { return std::hash<std::string_view>{}(encoded); }

std::optional<uint32_t> RecordNumbers::find(uint8_t book, const dorv::Key& key) {
    encode(scratch_, book, key);
    // The hash narrows the search and the bytes decide, so keys with equal hashes are still told
    // apart.
    const uint32_t* held =
        numbers_.find(hashOf(scratch_), [&](uint32_t number) { return keyOf(number) == scratch_; });
    if (!held) return std::nullopt;
    return *held;
}

void RecordNumbers::add(uint8_t book, const dorv::Key& key, uint32_t number) {
    if (number == kNone) throw std::length_error("analytics: record number too large");
    if (find(book, key)) throw std::logic_error("analytics: a record key numbered twice");
    // find left the key encoded in scratch_.
    if (bytes_.size() + scratch_.size() > std::numeric_limits<uint32_t>::max()) compact();
    // Spans hold 32-bit offsets; if compacting made too little room, the key is refused before its
    // span or number is stored.
    if (bytes_.size() + scratch_.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("analytics: too many record keys");
    if (spans_.size() <= number) spans_.resize(std::size_t(number) + 1);
    spans_[number] = {static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(scratch_.size())};
    bytes_ += scratch_;
    // The span and bytes are in place by now, because the table's callbacks read a number's key
    // through them.
    numbers_.insert(hashOf(scratch_), number, [this](uint32_t held) { return hashOf(keyOf(held)); });
    if (counts_.size() <= book) counts_.resize(std::size_t(book) + 1);
    ++counts_[book];
}

std::optional<uint32_t> RecordNumbers::erase(uint8_t book, const dorv::Key& key) {
    const std::optional<uint32_t> number = find(book, key);
    if (!number) return std::nullopt;
    // The span is cleared only after this, since the callback that hashes held numbers needs their
    // spans.
    numbers_.erase(
        hashOf(scratch_), [&](uint32_t held) { return held == *number; },
        [this](uint32_t held) { return hashOf(keyOf(held)); });
    deadBytes_ += spans_[*number].length;
    spans_[*number] = {};
    --counts_[book];
    // With 140,000 bytes, 70,000 dead ones are left alone, and 70,001 against 69,999 in use are
    // dropped.
    if (deadBytes_ > kCompactFrom && deadBytes_ > bytes_.size() - deadBytes_) compact();
    return number;
}

void RecordNumbers::reserve(std::size_t keys, const dorv::Key& typical) {
    // The book takes one byte whatever its value, so book 0 gives the right length: 18 bytes for a
    // packed id.
    encode(scratch_, 0, typical);
    bytes_.reserve(bytes_.size() + keys * scratch_.size());
    spans_.reserve(spans_.size() + keys);
    numbers_.reserve(numbers_.size() + keys, [this](uint32_t held) { return hashOf(keyOf(held)); });
}

void RecordNumbers::compact() {
    std::string kept;
    kept.reserve(bytes_.size() - deadBytes_);
    for (Span& span : spans_) {
        // A stored key has at least its book and kind bytes, so a length of zero marks a number
        // without a key.
        if (span.length == 0) continue;
        const auto start = static_cast<uint32_t>(kept.size());
        kept.append(bytes_, span.start, span.length);
        // Only the offset changes; numbers and key bytes stay the same, so the table needs no
        // update.
        span.start = start;
    }
    bytes_.swap(kept);
    deadBytes_ = 0;
}

}  // namespace analytics
