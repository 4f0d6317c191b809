/*
 * Joins two draws from std::random_device into one 64-bit seed.
 */
#include "indexable_skip_list.h"

#include <random>

namespace dorv {

std::uint64_t skipListSeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace dorv
