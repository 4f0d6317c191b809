#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "number.h"
#include "payment.h"
#include "purchase.h"

namespace model {

// Adds up one value of each element in list order, starting from the whole
// number 0: a missing or empty list gives whole 0, whole terms keep the sum
// whole and a real term makes it real. The order is part of the result, as
// floating point addition is not associative.
template <class T, class Value>
Number sumOf(const std::optional<std::vector<T>>& list, Value value) {
    Number total = 0;
    if (list)
        for (const auto& element : *list) total = total + Number(std::invoke(value, element));
    return total;
}

// The amounts of the payments paid by one method.
Number methodSum(const std::optional<std::vector<Payment>>& payments, std::string_view method);

// The amounts of the counted methods, each added up as `methodSum` adds it,
// in one walk over the payments.
struct MethodSums {
    Number cash, cheque, card, atm, discount;
};
MethodSums methodSums(const std::optional<std::vector<Payment>>& payments);

// The lines' gross, discount and tax, each added up as `sumOf` adds it, in
// one walk over the lines.
struct LineSums {
    Number gross, discount, tax;
};
LineSums lineSums(const std::optional<std::vector<Purchase>>& purchases);

// The payments paid by one method, in list order.
std::vector<Payment> paymentsByMethod(const std::optional<std::vector<Payment>>& payments, std::string_view method);

}  // namespace model
