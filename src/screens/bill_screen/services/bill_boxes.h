#pragma once

#include "dorv/typed_box.h"
#include "model/bill.h"
#include "model/ware.h"

namespace bills {

// The two boxes a bill save writes, handed to the save so that tests and
// other callers can give their own.
struct BillBoxes {
    dorv::Box<model::Ware> wares;
    dorv::Box<model::Bill> bills;

    // The application's open "ware_db" and "bill_db".
    static BillBoxes open();
};

}  // namespace bills
