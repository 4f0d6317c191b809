#pragma once

#include <cstdint>
#include <string_view>

namespace dorv::utf8 {

// True when the bytes are well-formed UTF-8: no overlong forms, no encoded
// surrogates, nothing above U+10FFFF, no truncated sequence.
bool isValid(std::string_view bytes);

// Throws Utf8Error unless the bytes are well-formed UTF-8.
void requireValid(std::string_view bytes);

}  // namespace dorv::utf8
