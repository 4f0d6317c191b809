#pragma once

#include "number.h"

namespace model {

struct Bill;
struct Ledger;

// A bill's or a book account's totals, found in one walk over its entries so
// a list that wants the payables of many records reads each record once.
// Each total is added up in the same order as the record's own accessor
// (`Bill::cashSum`, `Ledger::taxSum`, ...), so both give the same number.
// `discount` holds the discount payments and the lines' discounts.
struct Totals {
    Number gross, cash, cheque, card, atm, discount, tax;
};

// Each total of `a` and `b` added, `a`'s first.
Totals operator+(const Totals& a, const Totals& b);

Totals billTotals(const Bill& bill);
// The account's own lines and payments, then those of its bills.
Totals ledgerTotals(const Ledger& ledger);

}  // namespace model
