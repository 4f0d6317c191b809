#pragma once

#include <memory>
#include <string>

#include "cheque_tools.h"
#include "model/bill.h"
#include "model/ledger.h"
#include "services/shop_data.h"

namespace cheque {

// The bills and book accounts as the cheque screens read them, and the one
// write they make: a cheque's tick, in the record that holds it.
class ChequeStore {
public:
    explicit ChequeStore(const services::ShopData& data)
        : boxes_(data.boxes()), bills_(boxes_.box(services::kBillBox)), ledgers_(boxes_.box(services::kLedgerBox)) {}

    // For reading the stored records and following their changes.
    const services::RecordBox<model::Bill>& bills() const { return bills_; }
    const services::RecordBox<model::Ledger>& ledgers() const { return ledgers_; }

    // Ticks or unticks the cheque where it is stored; see ChequeTools::updateCheque.
    void markDone(const HeldCheque& cheque, bool done) const { ChequeTools::updateCheque(boxes_, cheque, done); }

private:
    const services::Boxes& boxes_;
    services::RecordBox<model::Bill> bills_;
    services::RecordBox<model::Ledger> ledgers_;
};

}  // namespace cheque
