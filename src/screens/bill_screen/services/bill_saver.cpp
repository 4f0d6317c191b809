#include "bill_saver.h"

#include <exception>
#include <string>

#include "bill_tools.h"

namespace bills {

namespace {

using Entries = std::vector<services::RecordBox<model::Ware>::Entry>;

Entries entriesOf(const std::vector<StockChange>& changes, bool updated) {
    Entries entries;
    entries.reserve(changes.size());
    for (const auto& c : changes) entries.emplace_back(*c.stored->key(), updated ? c.updated : c.stored);
    return entries;
}

}  // namespace

BillSaveResult BillSaver::save(const model::Bill& edited, const std::optional<model::Bill>& opened) {
    if (!edited.customer) throw BillSaveError("A bill without a counter-party is not stored.");
    if (!edited.billId || edited.billId->empty()) throw BillSaveError("A bill without an id is not stored.");
    const dorv::Key key(*edited.billId);

    const auto stored = boxes_.bills.get(key);
    const model::Bill* before = stored ? stored.get() : (opened ? &*opened : nullptr);
    auto bill = std::make_shared<const model::Bill>(stored ? BillTools::withStoredFields(edited, *stored) : edited);

    const auto changes =
        BillTools::billStockMoves(bill->purchases.value_or(BillTools::Lines{}), bill->type, before)
            .applyTo(scanOf(boxes_.wares));
    if (!changes.empty()) boxes_.wares.putAll(entriesOf(changes, true));
    try {
        boxes_.bills.put(key, bill);
    } catch (const std::exception& billError) {
        if (changes.empty()) throw;
        try {
            boxes_.wares.putAll(entriesOf(changes, false));
        } catch (const std::exception& undoError) {
            throw BillSaveError(std::string("The bill was not stored (") + billError.what() +
                                ") and the stock it moved could not be put back (" + undoError.what() + ").");
        }
        throw;
    }
    return {bill, changes.size()};
}

}  // namespace bills
