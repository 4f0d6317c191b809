#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorv::hex {

// `value` in exactly `digits` lower-case hexadecimal digits (its low bits).
inline std::string of(uint64_t value, std::size_t digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(digits, '0');
    for (std::size_t i = 0; i < digits && i < 16; ++i) text[digits - 1 - i] = kDigits[(value >> (4 * i)) & 0xF];
    return text;
}

// The value of lower-case hexadecimal digits, at most sixteen of them;
// nothing for any other text.
inline std::optional<uint64_t> parse(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return value;
}

}  // namespace dorv::hex
