/*
 * Deletes shop records in bulk, through stores built over the shared shop data for the length of
 * one call. A range delete takes two calls: keysInRange collects the keys of one kind, and remove
 * hands them to that kind's store. The reset also takes two: resetSteps lists the boxes with their
 * counts, and reset gathers the removals of those steps into a single batch. That batch's commit
 * is the one write of the reset.
 */
#include "storage_manager.h"

#include "app/l10n/app_localizations.h"
#include "screens/bill_screen/services/bill_store.h"
#include "screens/customer_screen/services/customer_store.h"
#include "screens/ledger_screen/services/ledger_store.h"
#include "screens/note_screen/services/note_store.h"
#include "screens/other_expenses_screen/services/expense_store.h"
#include "screens/ware_screen/services/ware_store.h"
#include "services/shop_data.h"
#include "services/write_batch.h"

namespace settings {

namespace {

template <class Box>
ResetStep stepOver(const QString& label, const Box& box) {
    // The count is taken now, but the keys are read when the step runs: with 3 records counted and
    // one added before the user agrees, 4 are removed. The box is captured by copy because the
    // step outlives the local stores of resetSteps.
    return {label, box.length(), [box](services::WriteBatch& batch) { batch.removeAll(box, box.keys()); }};
}

}  // namespace

std::vector<dorv::Key> StorageManager::keysInRange(DataKind kind, const common::DateRange& range) const {
    switch (kind) {
        case DataKind::wares:
            return StorageTools::keysInside(ware::WareStore(data_).box().entries(), range,
                                            [](const model::Ware& w) { return w.date; });
        case DataKind::ledgers:
            return StorageTools::keysInside(ledger::LedgerStore(data_).ledgers().entries(), range,
                                            [](const model::Ledger& l) { return l.ledgerDate; });
        case DataKind::bills:
            return StorageTools::keysInside(bill::BillStore(data_).bills().entries(), range,
                                            [](const model::Bill& b) { return b.billDate; });
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // warns about switches can point out a kind added later.
    return {};
}

void StorageManager::remove(DataKind kind, const std::vector<dorv::Key>& keys) const {
    // An empty choice ends here, before a store is built or a batch written.
    if (keys.empty()) return;
    switch (kind) {
        case DataKind::wares: ware::WareStore(data_).removeAll(keys); return;
        case DataKind::ledgers: ledger::LedgerStore(data_).removeAll(keys); return;
        case DataKind::bills: bill::BillStore(data_).removeAll(keys); return;
    }
}

std::vector<ResetStep> StorageManager::resetSteps() const {
    const ware::WareStore wares(data_);
    const bill::BillStore bills(data_);
    const ledger::LedgerStore ledgers(data_);
    const note::NoteStore notes(data_);
    const other_expenses::ExpenseStore expenses(data_);
    const customer::CustomerStore customers(data_);
    const auto& texts = app::AppLocalizations::current();
    return {
        stepOver(StorageTools::nameOf(DataKind::wares), wares.box()),
        stepOver(StorageTools::nameOf(DataKind::bills), bills.bills()),
        stepOver(StorageTools::nameOf(DataKind::ledgers), ledgers.ledgers()),
        stepOver(texts.kindNotes(), notes.notes()),
        stepOver(texts.kindExpenses(), expenses.entries()),
        stepOver(texts.kindCustomers(), customers.customers()),
    };
}

void StorageManager::reset(const std::vector<ResetStep>& steps) {
    services::WriteBatch batch;
    for (const ResetStep& step : steps) step.clear(batch);
    // A step that throws skips this line, so the removals gathered before it are not committed
    // either.
    batch.commit();
}

}  // namespace settings
