#include "record_numbers.h"

#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace analytics {

namespace {

// Dead bytes are dropped once they pass both this and the bytes still used.
constexpr std::size_t kCompactFrom = 64 * 1024;

}  // namespace

void RecordNumbers::encode(std::string& out, uint8_t book, const dorv::Key& key) {
    out.clear();
    out.push_back(static_cast<char>(book));
    if (key.isInt()) {
        const int64_t number = key.asInt();
        char raw[sizeof number];
        std::memcpy(raw, &number, sizeof number);
        out.push_back('i');
        out.append(raw, sizeof raw);
    } else {
        out.push_back('s');
        out.append(key.asString());
    }
}

std::string_view RecordNumbers::keyOf(uint32_t number) const {
    const Span span = spans_[number];
    return std::string_view(bytes_).substr(span.start, span.length);
}

std::size_t RecordNumbers::hashOf(std::string_view encoded) { return std::hash<std::string_view>{}(encoded); }

std::size_t RecordNumbers::slotOf(std::string_view encoded) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(encoded) & mask;
    while (slots_[slot] != kEmpty && keyOf(slots_[slot] - 1) != encoded) slot = (slot + 1) & mask;
    return slot;
}

std::optional<uint32_t> RecordNumbers::find(uint8_t book, const dorv::Key& key) {
    if (size_ == 0) return std::nullopt;
    encode(scratch_, book, key);
    const uint32_t held = slots_[slotOf(scratch_)];
    if (held == kEmpty) return std::nullopt;
    return held - 1;
}

void RecordNumbers::add(uint8_t book, const dorv::Key& key, uint32_t number) {
    if (number >= std::numeric_limits<uint32_t>::max() - 1) throw std::length_error("analytics: record number too large");
    if ((size_ + 1) * 2 > slots_.size()) grow(std::max<std::size_t>(16, slots_.size() * 2));
    encode(scratch_, book, key);
    if (bytes_.size() + scratch_.size() > std::numeric_limits<uint32_t>::max()) compact();
    if (bytes_.size() + scratch_.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("analytics: too many record keys");
    const std::size_t slot = slotOf(scratch_);
    if (slots_[slot] != kEmpty) throw std::logic_error("analytics: a record key numbered twice");
    if (spans_.size() <= number) spans_.resize(std::size_t(number) + 1);
    spans_[number] = {static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(scratch_.size())};
    bytes_ += scratch_;
    slots_[slot] = number + 1;
    ++size_;
    if (counts_.size() <= book) counts_.resize(std::size_t(book) + 1);
    ++counts_[book];
}

std::optional<uint32_t> RecordNumbers::erase(uint8_t book, const dorv::Key& key) {
    if (size_ == 0) return std::nullopt;
    encode(scratch_, book, key);
    std::size_t hole = slotOf(scratch_);
    if (slots_[hole] == kEmpty) return std::nullopt;
    const uint32_t number = slots_[hole] - 1;
    // The keys after the hole in its run move back into it unless that would
    // put one before its own first slot, so every search still meets them
    // before an empty slot.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; slots_[next] != kEmpty; next = (next + 1) & mask) {
        const std::size_t home = hashOf(keyOf(slots_[next] - 1)) & mask;
        const bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (staysPut) continue;
        slots_[hole] = slots_[next];
        hole = next;
    }
    slots_[hole] = kEmpty;
    deadBytes_ += spans_[number].length;
    spans_[number] = {};
    --size_;
    --counts_[book];
    if (deadBytes_ > kCompactFrom && deadBytes_ > bytes_.size() - deadBytes_) compact();
    return number;
}

void RecordNumbers::reserve(std::size_t keys, std::size_t bytes) {
    bytes_.reserve(bytes_.size() + keys * (bytes + 2));
    spans_.reserve(spans_.size() + keys);
    const std::size_t wanted = std::bit_ceil((size_ + keys) * 2);
    if (wanted > slots_.size()) grow(wanted);
}

void RecordNumbers::grow(std::size_t slots) {
    std::vector<uint32_t> old(slots, kEmpty);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const uint32_t held : old) {
        if (held == kEmpty) continue;
        std::size_t slot = hashOf(keyOf(held - 1)) & mask;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
        slots_[slot] = held;
    }
}

void RecordNumbers::compact() {
    std::string kept;
    kept.reserve(bytes_.size() - deadBytes_);
    for (Span& span : spans_) {
        if (span.length == 0) continue;
        const auto start = static_cast<uint32_t>(kept.size());
        kept.append(bytes_, span.start, span.length);
        span.start = start;
    }
    bytes_.swap(kept);
    deadBytes_ = 0;
}

}  // namespace analytics
