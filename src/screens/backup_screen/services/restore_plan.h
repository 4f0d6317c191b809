#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "restore_selection.h"
#include "services/backup/backup_boxes.h"

namespace backup {

// The kind of a tab by its index; an index out of range (the notes' too,
// which have no tab) is the wares'.
RestoreKind restoreKindAt(int index);

// The records of the kind now stored in its box, indexed by id in one pass.
StoredIndex storedIndex(RestoreKind kind, const services::BackupBoxes& boxes);

// The stored index of each kind, built when first asked for and kept while
// its box is unchanged: going back to a tab costs nothing, however large
// the box.
class StoredIndexes {
public:
    explicit StoredIndexes(services::BackupBoxes boxes) : boxes_(std::move(boxes)) {}

    std::shared_ptr<const StoredIndex> of(RestoreKind kind);

private:
    struct Kept {
        std::optional<uint64_t> revision;
        std::shared_ptr<const StoredIndex> index;
    };

    services::BackupBoxes boxes_;
    std::array<Kept, kRestoreKinds> kept_;
};

// What a restore of the selection would do, kind by kind, told before
// anything is written.
struct RestorePlan {
    std::array<RestoreSelection::Counts, kRestoreKinds> kinds{};

    const RestoreSelection::Counts& of(RestoreKind kind) const { return kinds[std::size_t(kind)]; }
    // Every record that would be written: nothing to restore when none.
    std::size_t total() const;
};

RestorePlan planRestore(const RestoreSelection& selection, StoredIndexes& stored);

}  // namespace backup
