#pragma once

#include <cstdint>

namespace dorv::limits {

// Integers are stored as float64: beyond 2^53 they would come back changed.
inline constexpr int64_t kMaxSafeInteger = int64_t{1} << 53;
// Dates are stored as float64 milliseconds; this is the widest date range
// the application's date type holds (about 275,000 years either side of 1970).
inline constexpr int64_t kMaxDateMillis = 8'640'000'000'000'000;
// Nested lists, maps and records deeper than this are refused, on writing so
// that nothing is stored that cannot be read, on reading so that a damaged
// file cannot exhaust the stack.
inline constexpr int kMaxNesting = 64;
inline constexpr uint64_t kMaxCount = 0xFFFFFFFFu;
inline constexpr std::size_t kMaxBigIntDigits = 255;

}  // namespace dorv::limits
