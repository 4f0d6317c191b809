#include "record_totals.h"

#include "ledger.h"
#include "record_sums.h"

namespace model {

Totals billTotals(const Bill& bill) {
    const LineSums lines = lineSums(bill.purchases);
    const MethodSums paid = methodSums(bill.payments);
    return {lines.gross, paid.cash, paid.cheque, paid.card, paid.atm, paid.discount + lines.discount, lines.tax};
}

Totals ledgerTotals(const Ledger& ledger) {
    const LineSums lines = lineSums(ledger.purchases);
    const MethodSums paid = methodSums(ledger.payments);
    Totals ofBills;
    if (ledger.bills)
        for (const Bill& bill : *ledger.bills) {
            const Totals one = billTotals(bill);
            ofBills = {ofBills.gross + one.gross, ofBills.cash + one.cash,         ofBills.cheque + one.cheque,
                       ofBills.card + one.card,   ofBills.atm + one.atm,           ofBills.discount + one.discount,
                       ofBills.tax + one.tax};
        }
    return {lines.gross + ofBills.gross,
            paid.cash + ofBills.cash,
            paid.cheque + ofBills.cheque,
            paid.card + ofBills.card,
            paid.atm + ofBills.atm,
            paid.discount + lines.discount + ofBills.discount,
            lines.tax + ofBills.tax};
}

}  // namespace model
