#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ledger_boxes.h"
#include "model/ledger.h"

namespace ledger {

// Thrown when a book account cannot be stored: nothing of the save stays behind.
class LedgerSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LedgerSaveResult {
    std::shared_ptr<const model::Ledger> ledger;  // as stored
    std::size_t waresWritten = 0;
};

// Stores a book account as its editor built it, with the stock its lines
// move, as one commit over "credit_db" and "ware_db": both are stored or
// neither.
class LedgerSaver {
public:
    // The lines and payments of every account this saver stores that name
    // no operator yet are credited to `operatorName` (none: left as they are).
    explicit LedgerSaver(LedgerBoxes boxes, std::string operatorName = {})
        : boxes_(std::move(boxes)), operatorName_(std::move(operatorName)) {}

    // `edited` is the editor's working copy with its counter-party and type
    // set; `opened` the account as the editor opened it (none for a new one).
    // The stored account, read again now, is what the stock is moved back
    // from and what keeps the fields the editor does not edit; the opened
    // copy stands in when the account is gone. A new account gets a
    // time-based id and its opening date; every save stamps the modified date.
    // Throws LedgerSaveError without a counter-party, or the store's error
    // when the commit fails, with nothing stored.
    LedgerSaveResult save(const model::Ledger& edited, const std::optional<model::Ledger>& opened);

private:
    LedgerBoxes boxes_;
    std::string operatorName_;
};

}  // namespace ledger
