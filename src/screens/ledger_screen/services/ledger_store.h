#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ledger_boxes.h"
#include "services/shop_data.h"

namespace ledger {

// The book accounts as their screens read and write them: their only
// writer. Saving an account moves stock too, so saves go through
// LedgerSaver over boxes(). Each write is one batch and throws, with nothing
// changed, when it fails.
class LedgerStore {
public:
    explicit LedgerStore(const services::ShopData& data) : boxes_(LedgerBoxes::of(data.boxes())) {}

    // For reading the stored records and following their changes.
    const services::RecordBox<model::Ledger>& ledgers() const { return boxes_.ledgers; }
    const services::RecordBox<model::Bill>& bills() const { return boxes_.bills; }
    // The boxes a save writes.
    const LedgerBoxes& boxes() const { return boxes_; }

    // The stored account of that id now; none when it is gone.
    std::shared_ptr<const model::Ledger> byId(const std::string& id) const { return boxes_.ledgers.get(id); }
    void remove(const std::string& id) { boxes_.ledgers.remove(id); }
    void removeAll(const std::vector<dorv::Key>& keys) { boxes_.ledgers.removeAll(keys); }

private:
    LedgerBoxes boxes_;
};

}  // namespace ledger
