#pragma once

#include <cstdint>
#include <string>

namespace dorv {

// Microseconds since 1970-01-01T00:00:00Z. Only whole milliseconds survive
// the box encoding (rounded toward the past).
struct DateTime {
    int64_t micros = 0;
    bool isUtc = false;

    int64_t millis() const;
    static DateTime fromMillis(int64_t ms, bool utc) { return {ms * 1000, utc}; }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// A date that always reads back as local time.
struct DateTimeWithoutTZ {
    int64_t micros = 0;

    int64_t millis() const { return DateTime{micros, false}.millis(); }
    friend bool operator==(const DateTimeWithoutTZ&, const DateTimeWithoutTZ&) = default;
};

// An arbitrary-precision integer kept as its decimal text ("-" first when negative).
struct BigInt {
    std::string decimal;
    friend bool operator==(const BigInt&, const BigInt&) = default;
};

}  // namespace dorv
