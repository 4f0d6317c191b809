/*
 * Builds the totals of a bill or a book account from the one-walk sums of its lines and payments.
 * An account adds the totals of its bills to its own.
 */
#include "record_totals.h"

#include "ledger.h"
#include "record_sums.h"

namespace model {

namespace {

// The totals of one record's own lines and payments.
Totals ownTotals(const std::optional<std::vector<Purchase>>& purchases,
                 const std::optional<std::vector<Payment>>& payments) {
    const LineSums lines = lineSums(purchases);
    const MethodSums paid = methodSums(payments);
    // The values follow the member order of Totals; a swap would still compile, as all are Number.
    // Discount payments come before line discounts, since the order can change a real sum.
    return {lines.gross, paid.cash, paid.cheque, paid.card, paid.atm, paid.discount + lines.discount, lines.tax};
}

}  // namespace

Totals operator+(const Totals& a, const Totals& b) {
    return {a.gross + b.gross, a.cash + b.cash,         a.cheque + b.cheque, a.card + b.card,
            a.atm + b.atm,     a.discount + b.discount, a.tax + b.tax};
}

Totals billTotals(const Bill& bill) { return ownTotals(bill.purchases, bill.payments); }

Totals ledgerTotals(const Ledger& ledger) {
    Totals ofBills;
    if (ledger.bills)
        for (const Bill& bill : *ledger.bills) ofBills = ofBills + billTotals(bill);
    // The bills are summed among themselves first: own + (bill 1 + bill 2).
    return ownTotals(ledger.purchases, ledger.payments) + ofBills;
}

}  // namespace model
