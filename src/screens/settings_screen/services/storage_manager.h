#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "common/time/date_ranges.h"
#include "dorv/key.h"
#include "storage_tools.h"

namespace services {
class ShopData;
class WriteBatch;
}

namespace settings {

// One box the reset clears: its name as the question shows it, how many
// records it held when asked, and the clearing itself.
struct ResetStep {
    QString label;
    std::size_t count = 0;
    // Adds to the batch the removal of every record the box holds then.
    std::function<void(services::WriteBatch&)> clear;
};

// The bulk deletes of the data management page, each through the store of
// the family that owns the records, so that a delete here is the same write
// as a delete on that family's own pages.
// Thread: the window's thread, as every access to the boxes.
class StorageManager {
public:
    explicit StorageManager(const services::ShopData& data) : data_(data) {}

    // The keys of the records of that kind dated strictly inside the range,
    // in key order.
    std::vector<dorv::Key> keysInRange(DataKind kind, const common::DateRange& range) const;
    // Removes those records in one batch; throws, with nothing removed, when
    // it fails. A deleted bill gives no stock back and a deleted ware keeps
    // its pictures: only these records go.
    void remove(DataKind kind, const std::vector<dorv::Key>& keys) const;

    // The boxes the reset clears, in order: wares, bills, book accounts,
    // notes, other expenses and incomes, customers. The shop record, the
    // operators, the error log, the notices and the print settings are not
    // among them.
    std::vector<ResetStep> resetSteps() const;
    // Clears the boxes of the steps as one commit: every one of them, or,
    // when it throws, none.
    static void reset(const std::vector<ResetStep>& steps);

private:
    const services::ShopData& data_;
};

}  // namespace settings
