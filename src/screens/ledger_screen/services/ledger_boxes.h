#pragma once

#include "model/bill.h"
#include "model/ledger.h"
#include "model/ware.h"
#include "services/boxes.h"

namespace ledger {

// The boxes a book account's editor reads and writes, handed to its save so
// that tests and other callers can give their own.
struct LedgerBoxes {
    services::RecordBox<model::Ware> wares;
    services::RecordBox<model::Bill> bills;
    services::RecordBox<model::Ledger> ledgers;

    // The shop's "ware_db", "bill_db" and "credit_db".
    static LedgerBoxes of(const services::Boxes& boxes) {
        return {boxes.box(services::kWareBox), boxes.box(services::kBillBox), boxes.box(services::kLedgerBox)};
    }
};

}  // namespace ledger
