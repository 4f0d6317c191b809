#pragma once

#include <bit>
#include <cstdint>

#include "number.h"

namespace model {

// A Number, or none, in one 64-bit word instead of a Number's 16 bytes: the
// shop's lines, payments and wares hold several numbers each. A real keeps
// its own bits; the NaN space, which no stored real can be, holds the rest:
// a whole number within ±2^50 as a payload, none as one pattern, and a
// pointer to a Number of its own for whatever fits neither (a larger whole
// number, a NaN a computation made). Every value comes back bit for bit.
class NumberHolder {
public:
    NumberHolder() = default;
    NumberHolder(const NumberHolder& other) : bits_(other.apart() ? apartBits(*other.held()) : other.bits_) {}
    NumberHolder(NumberHolder&& other) noexcept : bits_(other.bits_) { other.bits_ = kNone; }
    NumberHolder& operator=(const NumberHolder& other) {
        if (this == &other) return *this;
        if (other.has())
            set(other.load());
        else
            reset();
        return *this;
    }
    NumberHolder& operator=(NumberHolder&& other) noexcept {
        if (this != &other) {
            reset();
            bits_ = other.bits_;
            other.bits_ = kNone;
        }
        return *this;
    }
    ~NumberHolder() { reset(); }

    bool has() const { return bits_ != kNone; }
    Number load() const {
        if ((bits_ >> kPayloadBits) == kWholeTag)
            return Number(static_cast<int64_t>(bits_ << (64 - kPayloadBits)) >> (64 - kPayloadBits));
        if (apart()) return *held();
        return Number(std::bit_cast<double>(bits_));
    }
    void set(Number&& value) {
        const uint64_t bits = encode(value);
        reset();
        bits_ = bits;
    }
    void reset() {
        if (apart()) delete held();
        bits_ = kNone;
    }

    // Whether the value lives apart from the word (for tests of the edges).
    bool apart() const { return (bits_ >> kPayloadBits) == kApartTag; }

private:
    // The low 51 bits carry a payload; the 13 above them say what it is.
    static constexpr int kPayloadBits = 51;
    static constexpr uint64_t kPayloadMask = (uint64_t{1} << kPayloadBits) - 1;
    // Negative quiet NaNs: a whole number, two's complement in the payload.
    static constexpr uint64_t kWholeTag = 0x1FFF;
    // Positive quiet NaNs: a pointer to the Number kept apart.
    static constexpr uint64_t kApartTag = 0x0FFF;
    // A signalling NaN of its own, outside both tags.
    static constexpr uint64_t kNone = 0x7FF4'0000'0000'A5A5;
    static constexpr int64_t kWholeLimit = int64_t{1} << (kPayloadBits - 1);

    static bool isNaN(uint64_t bits) { return (bits & 0x7FFF'FFFF'FFFF'FFFF) > 0x7FF0'0000'0000'0000; }

    static uint64_t encode(const Number& value) {
        if (value.isWhole()) {
            const int64_t w = value.whole();
            if (w >= -kWholeLimit && w < kWholeLimit) return kWholeTag << kPayloadBits | (static_cast<uint64_t>(w) & kPayloadMask);
        } else if (const uint64_t bits = std::bit_cast<uint64_t>(value.toDouble()); !isNaN(bits)) {
            return bits;
        }
        return apartBits(value);
    }
    static uint64_t apartBits(const Number& value);

    const Number* held() const { return reinterpret_cast<const Number*>(bits_ & kPayloadMask); }

    uint64_t bits_ = kNone;
};

}  // namespace model
