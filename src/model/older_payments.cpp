#include "older_payments.h"

#include <utility>

#include "uuid.h"

namespace model {

namespace {

template <class Entry, class Convert>
void adopt(std::optional<std::vector<Payment>>& payments, LeanList<Entry>& entries, Convert convert) {
    // Read through a const view: an empty list stays the shared one.
    const auto& older = std::as_const(entries);
    if (!older || older->empty()) return;
    if (!payments) payments.emplace();
    for (const auto& entry : *older) payments->push_back(convert(entry));
    entries = std::vector<Entry>{};
}

}  // namespace

// An older entry stored without its id gets a new one rather than making
// the whole box unreadable.
void adoptOlderCheques(std::optional<std::vector<Payment>>& payments, LeanList<Cheque>& cheques) {
    adopt(payments, cheques, [](Cheque cheque) {
        if (!cheque.chequeId) cheque.chequeId = Uuid::v1();
        return Payment::fromCheque(cheque);
    });
}

void adoptOlderCashes(std::optional<std::vector<Payment>>& payments, LeanList<Cash>& cashes) {
    adopt(payments, cashes, [](Cash cash) {
        if (!cash.cashId) cash.cashId = Uuid::v1();
        return Payment::fromCash(cash);
    });
}

void adoptOlderCashAmounts(std::optional<std::vector<Payment>>& payments, LeanList<Number>& amounts) {
    adopt(payments, amounts, [](const Number& amount) {
        Payment p;
        p.method = "cash";
        p.amount = amount;
        p.deliveryDate = now();
        p.paymentId = Uuid::v1();
        return p;
    });
}

}  // namespace model
