#pragma once

#include <cmath>
#include <cstdint>

#include "number.h"

namespace model {

// Adds amounts so that a total of many records is exact to the cent: the
// whole cents go into an integer, and only what lies below a cent (line
// discounts in percent leave such remainders) is added in floating point,
// where it stays too small to lose anything. A plain double sum of a hundred
// thousand amounts in rials drifts by whole cents.
class CentSum {
public:
    void add(double amount) {
        const double scaled = amount * 100;
        const auto whole = static_cast<int64_t>(std::llround(scaled));
        cents_ += whole;
        belowCent_ += scaled - static_cast<double>(whole);
    }
    void add(const model::Number& amount) {
        if (amount.isWhole())
            cents_ += amount.whole() * 100;
        else
            add(amount.toDouble());
    }
    void add(const CentSum& other) {
        cents_ += other.cents_;
        belowCent_ += other.belowCent_;
    }
    void subtract(const CentSum& other) {
        cents_ -= other.cents_;
        belowCent_ -= other.belowCent_;
    }

    // The total rounded to the cent.
    int64_t cents() const { return cents_ + static_cast<int64_t>(std::llround(belowCent_)); }
    double total() const { return (static_cast<double>(cents_) + belowCent_) / 100; }

private:
    int64_t cents_ = 0;
    double belowCent_ = 0;
};

}  // namespace model
