#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "model/bill.h"

namespace bill {

// Thrown when a bill cannot be stored: nothing of the save stays behind.
class BillSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BillSaveResult {
    std::shared_ptr<const model::Bill> bill;  // as stored
    std::size_t waresWritten = 0;
};

// Stores a bill as its editor built it, with the stock its lines move, as one
// commit over "bill_db" and "ware_db": both are stored or neither.
class BillSaver {
public:
    // The lines and payments of every bill this saver stores that name no
    // operator yet are credited to `operatorName` (none: left as they are).
    explicit BillSaver(BillBoxes boxes, std::string operatorName = {})
        : boxes_(std::move(boxes)), operatorName_(std::move(operatorName)) {}

    // `edited` carries its `billId`; `opened` is the copy the editor took of
    // the bill it opened (none for a new bill). The stored bill, read again
    // now, is what the stock is moved back from and what keeps the fields the
    // editor does not edit; the opened copy stands in when the bill is gone.
    // Throws BillSaveError without a counter-party or id, or the store's
    // error when the commit fails, with nothing stored.
    BillSaveResult save(const model::Bill& edited, const std::optional<model::Bill>& opened);

private:
    BillBoxes boxes_;
    std::string operatorName_;
};

}  // namespace bill
