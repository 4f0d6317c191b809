/*
 * Tells what a restore would add and replace before anything is written. `planRestore` asks
 * `StoredIndexes` for the index of each kind with a chosen row and lets the selection count
 * against it. The indexes are cached by box revision, so repeated plans scan a box again only
 * after it has changed.
 */
#include "restore_plan.h"

namespace backup {

namespace {

uint64_t revisionOf(RestoreKind kind, const services::BackupBoxes& boxes) {
    switch (kind) {
        case RestoreKind::wares: return boxes.wares.impl().revision();
        case RestoreKind::customers: return boxes.customers.impl().revision();
        case RestoreKind::bills: return boxes.bills.impl().revision();
        case RestoreKind::ledgers: return boxes.ledgers.impl().revision();
        case RestoreKind::expenses: return boxes.expenses.impl().revision();
        case RestoreKind::notes: return boxes.notes.impl().revision();
    }
    // Reached only by a value that is none of the kinds above.
    return 0;
}

}  // namespace

RestoreKind restoreKindAt(int index) {
    // With five tabs, 1 to 4 convert to their kind, while 0, -1 and 5 all give the wares.
    return index > 0 && index < int(kRestoreTabs) ? RestoreKind(index) : RestoreKind::wares;
}

StoredIndex storedIndex(RestoreKind kind, const services::BackupBoxes& boxes) {
    switch (kind) {
        case RestoreKind::wares: return RestoreSelection::index(kind, boxes.wares.values());
        case RestoreKind::customers: return RestoreSelection::index(kind, boxes.customers.values());
        case RestoreKind::bills: return RestoreSelection::index(kind, boxes.bills.values());
        case RestoreKind::ledgers: return RestoreSelection::index(kind, boxes.ledgers.values());
        case RestoreKind::expenses: return RestoreSelection::index(kind, boxes.expenses.values());
        case RestoreKind::notes: return RestoreSelection::index(kind, boxes.notes.values());
    }
    return {};
}

std::shared_ptr<const StoredIndex> StoredIndexes::of(RestoreKind kind) {
    Kept& kept = kept_[std::size_t(kind)];
    const uint64_t revision = revisionOf(kind, boxes_);
    // The first call finds no index and builds one. A later rebuild replaces the pointer and
    // leaves the old index as it was, so a caller still holding it can go on reading.
    if (!kept.index || kept.revision != revision) {
        kept.index = std::make_shared<const StoredIndex>(storedIndex(kind, boxes_));
        kept.revision = revision;
    }
    return kept.index;
}

std::size_t RestorePlan::total() const {
    std::size_t total = 0;
    // Rows left unselected are in neither count, so they do not add to the total.
    for (const auto& counts : kinds) total += counts.added + counts.replaced;
    return total;
}

RestorePlan planRestore(const RestoreSelection& selection, StoredIndexes& stored) {
    RestorePlan plan;
    for (std::size_t i = 0; i < kRestoreKinds; ++i) {
        const auto kind = RestoreKind(i);
        // A kind with nothing chosen needs no look at its box.
        if (selection.none(kind)) continue;
        // A skipped kind keeps its zero counts, which is also what counting it would give.
        plan.kinds[i] = selection.counts(kind, *stored.of(kind));
    }
    return plan;
}

}  // namespace backup
