#pragma once

#include <optional>
#include <vector>

#include "cash.h"
#include "cheque.h"
#include "lean_optional.h"
#include "number.h"
#include "payment.h"

namespace model {

// Older bills and book accounts kept their cheques and cash apart from their
// payments. Reading one (from JSON or from its box) appends a payment for
// each older entry, in list order, after the payments already there, and
// empties the older list, so every total counts each entry once and the
// record is written back without the older form. A list with nothing to
// add leaves a missing payment list missing; a missing older list adds
// nothing.
void adoptOlderCheques(std::optional<std::vector<Payment>>& payments, LeanList<Cheque>& cheques);
void adoptOlderCashes(std::optional<std::vector<Payment>>& payments, LeanList<Cash>& cashes);
// Bills kept their cash as bare amounts; each becomes a cash payment paid
// now under a new id.
void adoptOlderCashAmounts(std::optional<std::vector<Payment>>& payments, LeanList<Number>& amounts);

}  // namespace model
