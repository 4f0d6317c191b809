/*
 * Holds the rows of a backup document with one selected flag for each, and rebuilds those flags
 * from the filter when asked. Each change of the flags also keeps `unselected` in step, since
 * `allSelected` and `none` answer from that number alone. The filter's setters change no flag
 * until `applyFilter` runs for a kind.
 */
#include "restore_selection.h"

#include <algorithm>

namespace backup {

RestoreSelection::RestoreSelection(RestoreRows rows) {
    for (std::size_t i = 0; i < kRestoreKinds; ++i) readKind(RestoreKind(i), std::move(rows[i]));
}

void RestoreSelection::readKind(RestoreKind kind, std::vector<services::RecordRow> rows) {
    Rows& r = this->rows(kind);
    // Starting from a fresh `Rows` also sets `unselected` back to 0, which matches the flags set
    // below.
    r = Rows();
    r.rows = std::move(rows);
    r.selected.assign(r.rows.size(), true);
}

bool RestoreSelection::empty() const {
    return std::all_of(kinds_.begin(), kinds_.end(), [](const Rows& r) { return r.rows.empty(); });
}

void RestoreSelection::keepFilterOf(const RestoreSelection& earlier) {
    filterOn_ = earlier.filterOn_;
    newOnly_ = earlier.newOnly_;
    newer_ = earlier.newer_;
}

void RestoreSelection::setSelected(RestoreKind kind, std::size_t row, bool selected) {
    Rows& r = rows(kind);
    // Without this return, clearing the same row twice would count it twice in `unselected`.
    if (r.selected[row] == selected) return;
    r.selected[row] = selected;
    selected ? --r.unselected : ++r.unselected;
}

void RestoreSelection::selectAll(RestoreKind kind, bool selected) {
    Rows& r = rows(kind);
    r.selected.assign(r.rows.size(), selected);
    r.unselected = selected ? 0 : r.rows.size();
}

void RestoreSelection::setNewOnly(bool on) {
    newOnly_ = on;
    // Switching an option off leaves the other alone, so both may be off.
    if (on) newer_ = false;
}

void RestoreSelection::setNewer(bool on) {
    newer_ = on;
    if (on) newOnly_ = false;
}

void RestoreSelection::applyFilter(RestoreKind kind, const StoredIndex& stored, int64_t nowMicros) {
    if (!filterOn_) return selectAll(kind, true);
    if (!newOnly_ && !newer_) return;
    Rows& r = rows(kind);
    r.unselected = 0;
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const auto twin = stored.find(r.rows[i].id);
        bool take = twin == stored.end();
        // A stored twin dated 100 yields to a row dated 200, but one dated 200 does not: equal
        // dates leave the row out.
        if (!take && newer_) take = !twin->second || *twin->second < r.rows[i].date.value_or(nowMicros);
        r.selected[i] = take;
        if (!take) ++r.unselected;
    }
}

RestoreSelection::Counts RestoreSelection::counts(RestoreKind kind, const StoredIndex& stored) const {
    Counts counts;
    const Rows& r = rows(kind);
    // Counts rows, not ids: two selected rows sharing a stored id add 2 to `replaced`.
    for (std::size_t i = 0; i < r.rows.size(); ++i)
        if (r.selected[i]) ++(stored.contains(r.rows[i].id) ? counts.replaced : counts.added);
    return counts;
}

services::ChosenRows RestoreSelection::chosen() const {
    services::ChosenRows chosen;
    for (std::size_t i = 0; i < kRestoreKinds; ++i) chosen[i] = kinds_[i].selected;
    return chosen;
}

}  // namespace backup
