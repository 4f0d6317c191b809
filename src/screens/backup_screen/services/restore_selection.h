#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/backup/backup_document_rows.h"

namespace backup {

using services::kRestoreKinds;
using services::restoreDate;
using services::restoreId;
using services::RestoreKind;
inline constexpr std::size_t kRestoreTabs = 5;

// The rows of a backup document, kind by kind.
using RestoreRows = std::array<std::vector<services::RecordRow>, kRestoreKinds>;

// The records of one kind now stored, by id: the date the newer filter
// compares (of the first stored record with that id, in box order), none
// when it has none. Built once per box read, so a row asks it in constant
// time instead of scanning the box.
using StoredIndex = std::unordered_map<std::string, std::optional<int64_t>>;

// Which records of a backup document the user chose to restore, free of
// widgets, with what the page shows of each (its row), and nothing more of
// the records. Every record starts selected; the filter rebuilds one kind's
// selection against the stored records when asked; the other kinds keep
// theirs. The selection is kept by row, so two records of one id in the
// document are chosen apart.
class RestoreSelection {
public:
    struct Counts {
        std::size_t added = 0;     // selected, and no stored record has the id
        std::size_t replaced = 0;  // selected, and a stored record has the id
    };

    RestoreSelection() = default;
    explicit RestoreSelection(RestoreRows rows);
    // Takes the kind's rows afresh, all selected: a kind read after the
    // others joins the choice without touching theirs.
    void readKind(RestoreKind kind, std::vector<services::RecordRow> rows);

    std::size_t size(RestoreKind kind) const { return rows(kind).rows.size(); }
    // The document holds no record of any kind.
    bool empty() const;
    const services::RecordRow& row(RestoreKind kind, std::size_t row) const { return rows(kind).rows[row]; }
    const std::string& id(RestoreKind kind, std::size_t row) const { return rows(kind).rows[row].id; }
    bool isSelected(RestoreKind kind, std::size_t row) const { return rows(kind).selected[row]; }
    // Every record of the kind selected (an empty kind counts as all selected).
    bool allSelected(RestoreKind kind) const { return rows(kind).unselected == 0; }
    // No record of the kind selected.
    bool none(RestoreKind kind) const { return rows(kind).unselected == rows(kind).rows.size(); }

    void setSelected(RestoreKind kind, std::size_t row, bool selected);
    void selectAll(RestoreKind kind, bool selected);

    // The filter's settings; at most one option is set, so setting one clears
    // the other. They take effect at the next `applyFilter`.
    void setFilterOn(bool on) { filterOn_ = on; }
    void setNewOnly(bool on);
    void setNewer(bool on);
    bool filterOn() const { return filterOn_; }
    bool newOnly() const { return newOnly_; }
    bool newer() const { return newer_; }
    // Takes the filter's settings of an earlier selection, so that a file
    // read after another is filtered the same way.
    void keepFilterOf(const RestoreSelection& earlier);

    // Rebuilds the kind's selection: everything while the filter is off;
    // with "new only" the records whose id is not stored; with "newer" those
    // too, and those whose stored twin has no date or an earlier one than
    // theirs (a record without a date counts as dated `nowMicros`); with
    // neither option the selection stays.
    void applyFilter(RestoreKind kind, const StoredIndex& stored, int64_t nowMicros);

    Counts counts(RestoreKind kind, const StoredIndex& stored) const;

    // The rows selected, kind by kind, by their place in the document.
    services::ChosenRows chosen() const;

    // The index of the records stored in a box of the kind.
    template <class Record>
    static StoredIndex index(RestoreKind kind, const std::vector<std::shared_ptr<const Record>>& stored);

private:
    struct Rows {
        std::vector<services::RecordRow> rows;
        std::vector<bool> selected;
        std::size_t unselected = 0;
    };
    const Rows& rows(RestoreKind kind) const { return kinds_[std::size_t(kind)]; }
    Rows& rows(RestoreKind kind) { return kinds_[std::size_t(kind)]; }

    std::array<Rows, kRestoreKinds> kinds_;
    bool filterOn_ = false;
    bool newOnly_ = false;
    bool newer_ = false;
};

template <class Record>
StoredIndex RestoreSelection::index(RestoreKind, const std::vector<std::shared_ptr<const Record>>& stored) {
    StoredIndex index;
    index.reserve(stored.size());
    for (const auto& record : stored) index.try_emplace(restoreId(*record), restoreDate(*record));
    return index;
}

}  // namespace backup
