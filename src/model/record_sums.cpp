/*
 * Adds up the lines and payments of a record into the sums its totals are made of. Payments are
 * matched to a method by exact text, and the list is walked once, in its own order.
 */
#include "record_sums.h"

#include "record_error.h"

namespace model {

// A payment of another method adds a whole 0, which leaves the kind of the sum alone: cash 5 and
// card 2.5 give a whole 5 for "cash". Its amount is not looked at, so a RecordError comes just
// from a matching payment without an amount.
Number methodSum(const std::optional<std::vector<Payment>>& payments, std::string_view method) {
    return sumOf(payments, [method](const Payment& p) {
        return p.method == method ? requireSet(p.amount, "Payment", "amount") : Number(0);
    });
}

MethodSums methodSums(const std::optional<std::vector<Payment>>& payments) {
    MethodSums sums;
    if (!payments) return sums;
    for (const auto& p : *payments) {
        Number* into = p.method == "cash"       ? &sums.cash
                       : p.method == "cheque"   ? &sums.cheque
                       : p.method == "card"     ? &sums.card
                       : p.method == "atm"      ? &sums.atm
                       : p.method == "discount" ? &sums.discount
                                                : nullptr;
        // A method outside the five has no sum to go into, so its payment may lack an amount.
        if (into) *into = *into + requireSet(p.amount, "Payment", "amount");
    }
    return sums;
}

LineSums lineSums(const std::optional<std::vector<Purchase>>& purchases) {
    LineSums sums;
    if (!purchases) return sums;
    for (const auto& line : *purchases) {
        sums.gross = sums.gross + line.sum();
        sums.discount = sums.discount + line.discountSum();
        sums.tax = sums.tax + line.taxSum();
    }
    return sums;
}

std::vector<Payment> paymentsByMethod(const std::optional<std::vector<Payment>>& payments, std::string_view method) {
    std::vector<Payment> out;
    if (payments)
        for (const auto& p : *payments)
            if (p.method == method) out.push_back(p);
    return out;
}

}  // namespace model
