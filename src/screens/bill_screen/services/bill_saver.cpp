/*
 * Stores an edited bill together with the stock it moves. The stored bill is read first, the stock
 * changes are worked out against it, and one batch then writes both.
 */
#include "bill_saver.h"

#include "screens/bill_screen/shared/services/bill_tools.h"
#include "screens/bill_screen/shared/services/stock_writer.h"
#include "screens/bill_screen/shared/services/ware_name_index.h"

namespace bill {

BillSaveResult BillSaver::save(const model::Bill& edited, const std::optional<model::Bill>& opened) {
    if (!edited.customer) throw BillSaveError("A bill without a counter-party is not stored.");
    if (!edited.billId || edited.billId->empty()) throw BillSaveError("A bill without an id is not stored.");
    const dorv::Key key(*edited.billId);

    const auto stored = boxes_.bills.get(key);
    // The stored bill comes before the opened copy, as the stock to move back is what the last
    // save took, which may differ from what the editor saw.
    const model::Bill* before = stored ? stored.get() : (opened ? &*opened : nullptr);
    model::Bill saved = stored ? BillTools::withStoredFields(edited, *stored) : edited;
    BillTools::recordOperator(saved.purchases, saved.payments, operatorName_);
    auto bill = std::make_shared<const model::Bill>(std::move(saved));

    const auto wares = WareNameIndex::of(boxes_.wares);
    const auto changes =
        BillTools::billStockMoves(bill->purchases.value_or(BillTools::Lines{}), bill->type, before).applyTo(*wares);
    services::WriteBatch batch;
    // Bill and stock share the batch, so a failed commit leaves neither written and the name index
    // is not told of a change.
    batch.put(boxes_.bills, key, bill);
    addStock(batch, boxes_.wares, changes);
    batch.commit();
    // Only the stock moved, so the next save finds its wares without walking them all again.
    if (!changes.empty()) wares->followWrite(changes, boxes_.wares.revision());
    return {bill, changes.size()};
}

}  // namespace bill
