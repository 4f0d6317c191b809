/*
 * Turns stock changes into keyed entries and queues them on the caller's batch in one call.
 */
#include "stock_writer.h"

#include <stdexcept>

namespace bill {

void addStock(services::WriteBatch& batch, const services::RecordBox<model::Ware>& wares,
              const std::vector<StockChange>& changes) {
    if (changes.empty()) return;
    std::vector<services::RecordBox<model::Ware>::Entry> entries;
    entries.reserve(changes.size());
    for (const auto& c : changes) {
        // Checked before putAll, so a throw here leaves the batch untouched.
        if (!c.key) throw std::logic_error("A stock change names a ware that is in no box");
        entries.emplace_back(*c.key, c.updated);
    }
    batch.putAll(wares, entries);
}

}  // namespace bill
