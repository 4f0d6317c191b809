#pragma once

#include "model/bill.h"
#include "model/ware.h"
#include "services/lists/record_scan.h"
#include "services/boxes.h"

namespace bill {

// The two boxes a bill save writes, handed to the save so that tests and
// other callers can give their own.
struct BillBoxes {
    services::RecordBox<model::Ware> wares;
    services::RecordBox<model::Bill> bills;

    // The shop's "ware_db" and "bill_db".
    static BillBoxes of(const services::Boxes& boxes) {
        return {boxes.box(services::kWareBox), boxes.box(services::kBillBox)};
    }
};

template <class Record>
lists::RecordScan<Record> scanOf(const services::RecordBox<Record>& box) {
    return [box](const lists::RecordVisit<Record>& visit) { box.forEach(visit); };
}

}  // namespace bill
