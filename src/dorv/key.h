#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace dorv {

// A box key: an integer or a UTF-8 string. The integer is held wide so that a
// key outside the encodable range can be represented, and refused, instead of
// silently wrapping.
class Key {
public:
    Key() : v_(int64_t{0}) {}
    Key(int64_t i) : v_(i) {}                      // NOLINT(implicit)
    Key(int i) : v_(int64_t{i}) {}                 // NOLINT(implicit)
    Key(uint32_t i) : v_(int64_t{i}) {}            // NOLINT(implicit)
    Key(std::string s) : v_(std::move(s)) {}       // NOLINT(implicit)
    Key(const char* s) : v_(std::string(s)) {}     // NOLINT(implicit)
    Key(std::string_view s) : v_(std::string(s)) {}  // NOLINT(implicit)

    bool isInt() const { return std::holds_alternative<int64_t>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    int64_t asInt() const { return std::get<int64_t>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }

    // The key as the store prints it: the number, or the text as it is.
    std::string toString() const;

    friend bool operator==(const Key& a, const Key& b) { return a.v_ == b.v_; }

    std::size_t hash() const;

private:
    std::variant<int64_t, std::string> v_;
};

// Integers first, numerically; then strings by UTF-16 code units (a proper
// prefix first). Gives a negative number, 0 or a positive number.
int defaultKeyComparator(const Key& a, const Key& b);

// UTF-8 strings compared as their UTF-16 code unit sequences would compare.
int compareUtf16(std::string_view a, std::string_view b);

// The first sixteen bytes of a key as two words, compared high word first,
// that order as the keys do or tie: where the words differ they settle the
// order without touching the key, where they tie the keys must be compared.
// Integers rank below 2^63 (negative ones all tie at 0), strings from 2^63 on.
struct KeyPrefix {
    uint64_t high = 0;
    uint64_t low = 0;

    static KeyPrefix of(const Key& key);
    friend auto operator<=>(const KeyPrefix&, const KeyPrefix&) = default;
};

struct KeyLess {
    bool operator()(const Key& a, const Key& b) const { return defaultKeyComparator(a, b) < 0; }
};

// Refuses a key the box encoding cannot hold (integer outside 0..4294967295,
// string over 255 UTF-8 bytes, string that is not valid UTF-8) with a DorvError.
void checkKeyEncodable(const Key& key);

}  // namespace dorv

template <>
struct std::hash<dorv::Key> {
    std::size_t operator()(const dorv::Key& k) const { return k.hash(); }
};
