#pragma once

#include <cstddef>
#include <cstdint>

namespace dorv {

// The standard CRC-32 (IEEE 802.3, zlib): reflected polynomial 0xEDB88320.
class Crc32 {
public:
    static uint32_t compute(const uint8_t* bytes, std::size_t offset, std::size_t length);
    // The CRC of bytes that follow those `crc` was computed over (0 for none).
    static uint32_t extend(uint32_t crc, const uint8_t* bytes, std::size_t length);
    // The CRC of two runs of bytes one after the other, from the CRC of each
    // and the length of the second. It is linear, so it also gives the CRC of
    // the second run from the CRC of the first and of both: `combine(first,
    // both, length of the second)`.
    static uint32_t combine(uint32_t first, uint32_t second, int64_t secondLength);
};

}  // namespace dorv
