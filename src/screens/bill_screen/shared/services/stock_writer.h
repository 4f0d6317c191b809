#pragma once

#include <vector>

#include "model/ware.h"
#include "services/record_box.h"
#include "services/write_batch.h"
#include "stock_moves.h"

namespace bill {

// Adds the wares a save changes to the batch that stores the record moving
// them, so that the record and its stock are one commit: stock never moves
// for a record that was not stored, and no record is stored without its
// stock, after a failure, a kill or a power cut alike.
void addStock(services::WriteBatch& batch, const services::RecordBox<model::Ware>& wares,
              const std::vector<StockChange>& changes);

}  // namespace bill
