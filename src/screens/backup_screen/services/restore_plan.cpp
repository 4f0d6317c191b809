#include "restore_plan.h"

namespace backup {

RestoreKind restoreKindAt(int index) {
    return index > 0 && index < int(kRestoreKinds) ? RestoreKind(index) : RestoreKind::wares;
}

StoredIndex storedIndex(RestoreKind kind, const services::BackupBoxes& boxes) {
    switch (kind) {
        case RestoreKind::wares: return RestoreSelection::index(kind, boxes.wares.values());
        case RestoreKind::customers: return RestoreSelection::index(kind, boxes.customers.values());
        case RestoreKind::bills: return RestoreSelection::index(kind, boxes.bills.values());
        case RestoreKind::ledgers: return RestoreSelection::index(kind, boxes.ledgers.values());
        case RestoreKind::expenses: return RestoreSelection::index(kind, boxes.expenses.values());
    }
    return {};
}

std::size_t RestorePlan::total() const {
    std::size_t total = 0;
    for (const auto& counts : kinds) total += counts.added + counts.replaced;
    return total;
}

RestorePlan planRestore(const RestoreSelection& selection, const services::BackupBoxes& boxes) {
    RestorePlan plan;
    for (std::size_t i = 0; i < kRestoreKinds; ++i) {
        const auto kind = RestoreKind(i);
        // A kind with nothing chosen needs no look at its box.
        if (selection.none(kind)) continue;
        plan.kinds[i] = selection.counts(kind, storedIndex(kind, boxes));
    }
    return plan;
}

}  // namespace backup
