/*
 * Stores an account and the stock changes it causes in one batch. The record is completed first,
 * with id, kept fields, dates and operator, then frozen. Stock moves are worked out from its lines
 * against the earlier account, and nothing is written before the commit.
 */
#include "ledger_saver.h"

#include "ledger_tools.h"
#include "model/iso_date.h"
#include "model/keyed_record.h"
#include "model/uuid.h"
#include "screens/bill_screen/shared/services/bill_boxes.h"
#include "screens/bill_screen/shared/services/bill_tools.h"
#include "screens/bill_screen/shared/services/stock_writer.h"

namespace ledger {

LedgerSaveResult LedgerSaver::save(const model::Ledger& edited, const std::optional<model::Ledger>& opened) {
    if (!LedgerTools::hasCounterParty(edited.customer))
        throw LedgerSaveError("A book account without a counter-party is not stored.");

    model::Ledger ledger = edited;
    if (!model::usableAsKey(ledger.ledgerId)) ledger.ledgerId = model::Uuid::v1();
    const dorv::Key key(*ledger.ledgerId);
    const auto stored = boxes_.ledgers.get(key);
    // The earlier account must be the one whose lines last moved the stock, so the stored record
    // wins over the opened copy. With neither, there is nothing to move back.
    const model::Ledger* before = stored ? stored.get() : (opened ? &*opened : nullptr);
    if (stored) ledger = LedgerTools::withStoredFields(std::move(ledger), *stored);
    const model::DateTime savedAt = model::now();
    if (!ledger.ledgerDate) ledger.ledgerDate = savedAt;
    // Stamped after withStoredFields, so the merge cannot bring back an older modified date.
    ledger.modifiedDate = savedAt;
    bill::BillTools::recordOperator(ledger.purchases, ledger.payments, operatorName_);
    auto record = std::make_shared<const model::Ledger>(std::move(ledger));

    const auto changes = LedgerTools::stockMoves(record->purchases.value_or(LedgerTools::Lines{}), record->type, before)
                             .applyTo(bill::scanOf(boxes_.wares));
    services::WriteBatch batch;
    batch.put(boxes_.ledgers, key, record);
    bill::addStock(batch, boxes_.wares, changes);
    batch.commit();
    return {record, changes.size()};
}

}  // namespace ledger
