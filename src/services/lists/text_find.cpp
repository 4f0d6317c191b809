/*
 * Looks for the needle's first code unit and compares the rest only where that unit matches. With
 * SSE2 it tests blocks of eight units, and the plain loop takes the tail, or the whole text
 * without SSE2.
 */
#include "text_find.h"

#include <bit>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lists {

bool holdsText(std::u16string_view text, std::u16string_view needle) {
    if (needle.empty()) return true;
    if (needle.size() > text.size()) return false;
    const char16_t* data = text.data();
    const char16_t first = needle.front();
    const std::size_t last = text.size() - needle.size();  // the last place the needle can start
    const auto restMatches = [&](std::size_t at) {
        return std::char_traits<char16_t>::compare(data + at + 1, needle.data() + 1, needle.size() - 1) == 0;
    };
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(first));
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Two mask bits for each equal code unit.
        auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, wanted)));
        while (equal != 0) {
            const std::size_t at = i + std::size_t(std::countr_zero(equal)) / 2;
            // Matches come in rising order, so one past the last possible start rules out all
            // later ones.
            if (at > last) return false;
            if (restMatches(at)) return true;
            // Clears both bits of the match just tried: with units 1 and 3 equal, mask 11001100
            // becomes 11000000, and 6 / 2 gives unit 3.
            equal &= equal - 1;
            equal &= equal - 1;
        }
    }
#endif
    for (; i <= last; ++i)
        if (data[i] == first && restMatches(i)) return true;
    return false;
}

}  // namespace lists
