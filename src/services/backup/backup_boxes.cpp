#include "backup_boxes.h"

#include "services/dorv_boxes.h"

namespace services {

BackupBoxes BackupBoxes::open() {
    return {DorvBoxes::getBills(), DorvBoxes::getCustomers(), DorvBoxes::getWares(),
            DorvBoxes::getLedgers(), DorvBoxes::getNotes(),     DorvBoxes::getExpenses()};
}

model::BackupRecords BackupBoxes::snapshot(
    const std::optional<std::vector<std::shared_ptr<const model::Ware>>>& wareList) const {
    model::BackupRecords records;
    records.bills = bills.values();
    records.customers = customers.values();
    records.wares = wareList ? *wareList : wares.values();
    records.ledgers = ledgers.values();
    records.notes = notes.values();
    records.expenses = expenses.values();
    return records;
}

}  // namespace services
