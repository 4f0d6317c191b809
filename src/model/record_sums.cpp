#include "record_sums.h"

#include "record_error.h"

namespace model {

Number methodSum(const std::optional<std::vector<Payment>>& payments, std::string_view method) {
    return sumOf(payments, [method](const Payment& p) {
        return p.method == method ? requireSet(p.amount, "Payment", "amount") : Number(0);
    });
}

std::vector<Payment> paymentsByMethod(const std::optional<std::vector<Payment>>& payments, std::string_view method) {
    std::vector<Payment> out;
    if (payments)
        for (const auto& p : *payments)
            if (p.method == method) out.push_back(p);
    return out;
}

}  // namespace model
