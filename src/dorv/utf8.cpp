/*
 * Checks UTF-8 by decoding each multi-byte sequence to its code point and testing the result, with
 * a fast path for ASCII.
 */
#include "utf8.h"

#include <cstdint>
#include <cstring>

#include "dorv_error.h"

namespace dorv::utf8 {

bool isValid(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        // Runs of ASCII (ids, numbers, Latin names) eight bytes at a time.
        for (uint64_t word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            // A set high bit in any of the eight bytes ends the fast path; the bytes are then
            // taken singly until the outer loop tries again.
            if (word & 0x8080808080808080u) break;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        uint32_t cp;
        uint32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // The lead byte and its followers must all fit: E2 82 at the end leaves 2 bytes with extra
        // 2, so it fails.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is refused.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

void requireValid(std::string_view bytes) {
    if (!isValid(bytes)) throw Utf8Error("Malformed UTF-8 data.");
}

}  // namespace dorv::utf8
