#pragma once

#include <array>

#include "restore_selection.h"
#include "services/backup/backup_boxes.h"

namespace backup {

// The kind of a tab by its index; an index out of range is the wares'.
RestoreKind restoreKindAt(int index);

// The records of the kind now stored in its box, indexed by id in one pass.
StoredIndex storedIndex(RestoreKind kind, const services::BackupBoxes& boxes);

// What a restore of the selection would do, kind by kind, told before
// anything is written.
struct RestorePlan {
    std::array<RestoreSelection::Counts, kRestoreKinds> kinds{};

    const RestoreSelection::Counts& of(RestoreKind kind) const { return kinds[std::size_t(kind)]; }
    // Every record that would be written: nothing to restore when none.
    std::size_t total() const;
};

RestorePlan planRestore(const RestoreSelection& selection, const services::BackupBoxes& boxes);

}  // namespace backup
