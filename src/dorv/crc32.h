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
};

}  // namespace dorv
