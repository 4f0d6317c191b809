#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace model {

// A number that is whole or real and keeps which: prices and quantities
// typed as whole stay whole through storage and JSON (5 versus 5.0).
class Number {
public:
    Number() : v_(int64_t{0}) {}
    Number(int i) : v_(int64_t{i}) {}          // NOLINT(implicit)
    Number(int64_t i) : v_(i) {}               // NOLINT(implicit)
    Number(double d) : v_(d) {}                // NOLINT(implicit)

    bool isWhole() const { return std::holds_alternative<int64_t>(v_); }
    int64_t whole() const { return std::get<int64_t>(v_); }
    double toDouble() const { return isWhole() ? static_cast<double>(whole()) : std::get<double>(v_); }
    std::string toString() const;

    // Whole when both are whole (falling back to real if the result would
    // overflow), else real: sums of whole amounts stay whole.
    friend Number operator*(const Number& a, const Number& b);
    friend Number operator+(const Number& a, const Number& b);
    friend Number operator-(const Number& a, const Number& b);
    friend bool operator==(const Number& a, const Number& b) = default;

private:
    std::variant<int64_t, double> v_;
};

}  // namespace model
