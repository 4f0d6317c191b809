/*
 * Binds the six boxes by key once, then gathers their records one box after another into a single
 * set.
 */
#include "backup_boxes.h"


namespace services {

BackupBoxes BackupBoxes::of(const Boxes& boxes) {
    // Filled by position, so this order must follow the struct's member order.
    return {boxes.storeBox(kBillBox),   boxes.storeBox(kCustomerBox), boxes.storeBox(kWareBox),
            boxes.storeBox(kLedgerBox), boxes.storeBox(kNoteBox),     boxes.storeBox(kExpenseBox)};
}

model::BackupRecords BackupBoxes::snapshot(
    const std::optional<std::vector<std::shared_ptr<const model::Ware>>>& wareList) const {
    model::BackupRecords records;
    records.bills = bills.values();
    records.customers = customers.values();
    // An engaged but empty list still replaces the box, giving no wares.
    records.wares = wareList ? *wareList : wares.values();
    records.ledgers = ledgers.values();
    records.notes = notes.values();
    records.expenses = expenses.values();
    return records;
}

}  // namespace services
