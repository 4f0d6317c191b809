/*
 * Calculates with whole and real numbers and prints them so that the kind shows in the text. Each
 * operator tries checked 64-bit arithmetic first and turns to doubles for mixed, real or
 * overflowing operands.
 */
#include "number.h"

#include <charconv>

namespace model {

std::string Number::toString() const {
    if (isWhole()) return std::to_string(whole());
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
    std::string s(buf, res.ptr);
    // 5.0 comes out as "5" and needs ".0" to stay real; "1e+20", "inf" and "nan" are left alone.
    if (s.find_first_of(".en") == std::string::npos) s += ".0";
    return s;
}

Number operator*(const Number& a, const Number& b) {
    if (a.isWhole() && b.isWhole()) {
        int64_t product;
        if (!__builtin_mul_overflow(a.whole(), b.whole(), &product)) return product;
    }
    return a.toDouble() * b.toDouble();
}

Number operator+(const Number& a, const Number& b) {
    if (a.isWhole() && b.isWhole()) {
        int64_t total;
        if (!__builtin_add_overflow(a.whole(), b.whole(), &total)) return total;
    }
    return a.toDouble() + b.toDouble();
}

Number operator-(const Number& a, const Number& b) {
    if (a.isWhole() && b.isWhole()) {
        int64_t difference;
        if (!__builtin_sub_overflow(a.whole(), b.whole(), &difference)) return difference;
    }
    return a.toDouble() - b.toDouble();
}

}  // namespace model
