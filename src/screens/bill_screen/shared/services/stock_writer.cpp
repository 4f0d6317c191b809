#include "stock_writer.h"

#include <exception>
#include <stdexcept>

namespace bill {

namespace {

using Entries = std::vector<services::RecordBox<model::Ware>::Entry>;

Entries entriesOf(const std::vector<StockChange>& changes, bool updated) {
    Entries entries;
    entries.reserve(changes.size());
    for (const auto& c : changes) {
        if (!c.key) throw std::logic_error("A stock change names a ware that is in no box");
        entries.emplace_back(*c.key, updated ? c.updated : c.stored);
    }
    return entries;
}

}  // namespace

void writeWithStock(services::RecordBox<model::Ware>& wares, const std::vector<StockChange>& changes,
                    const std::function<void()>& writeRecord, const std::string& recordName) {
    if (!changes.empty()) wares.putAll(entriesOf(changes, true));
    try {
        writeRecord();
    } catch (const std::exception& recordError) {
        if (changes.empty()) throw;
        try {
            wares.putAll(entriesOf(changes, false));
        } catch (const std::exception& undoError) {
            throw StockUndoError("The " + recordName + " was not stored (" + recordError.what() +
                                 ") and the stock it moved could not be put back (" + undoError.what() + ").");
        }
        throw;
    }
}

}  // namespace bill
