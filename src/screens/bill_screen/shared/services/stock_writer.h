#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/ware.h"
#include "services/record_box.h"
#include "stock_moves.h"

namespace bill {

// Thrown when a record was not stored and the stock its save had moved could
// not be put back either: the message says both.
class StockUndoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores a record whose save moves stock: the changed wares go to "ware_db"
// as one batch, then `writeRecord` stores the record. When that fails, the
// wares are put back as they were and its error is passed on, so stock never
// moves for a record that was not stored. `recordName` ("bill", "book
// account") names the record in the message of a failed undo.
void writeWithStock(services::RecordBox<model::Ware>& wares, const std::vector<StockChange>& changes,
                    const std::function<void()>& writeRecord, const std::string& recordName);

}  // namespace bill
