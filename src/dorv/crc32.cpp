#include "crc32.h"

#include <zlib.h>

namespace dorv {

// zlib's is more than twice as fast as a table-driven loop of our own, and
// loading a box checks the CRC of every byte of its file.
uint32_t Crc32::compute(const uint8_t* bytes, std::size_t offset, std::size_t length) {
    return static_cast<uint32_t>(crc32_z(0, bytes + offset, length));
}

uint32_t Crc32::extend(uint32_t crc, const uint8_t* bytes, std::size_t length) {
    return static_cast<uint32_t>(crc32_z(crc, bytes, length));
}

uint32_t Crc32::combine(uint32_t first, uint32_t second, int64_t secondLength) {
    return static_cast<uint32_t>(crc32_combine64(first, second, secondLength));
}

}  // namespace dorv
