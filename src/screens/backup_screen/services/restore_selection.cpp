#include "restore_selection.h"

#include <algorithm>

namespace backup {

namespace {

template <class T>
std::optional<int64_t> micros(const T& date) {
    return date ? std::optional(date->micros) : std::nullopt;
}

template <class Record>
void takeRows(const std::optional<std::vector<Record>>& records, auto& rows) {
    if (!records) return;
    rows.ids.reserve(records->size());
    rows.dates.reserve(records->size());
    for (const auto& record : *records) {
        rows.ids.push_back(restoreId(record));
        rows.dates.push_back(restoreDate(record));
    }
    rows.selected.assign(rows.ids.size(), true);
}

template <class Record>
void keepSelected(const std::optional<std::vector<Record>>& from, std::optional<std::vector<Record>>& to,
                  const std::vector<bool>& selected) {
    // An absent list stays absent (the expenses); the others start empty.
    if (!from) return;
    to.emplace();
    for (std::size_t i = 0; i < from->size(); ++i)
        if (selected[i]) to->push_back((*from)[i]);
}

}  // namespace

std::string restoreId(const model::Ware& record) { return record.wareID.value_or(std::string()); }
std::string restoreId(const model::User& record) { return record.userId.value_or(std::string()); }
std::string restoreId(const model::Bill& record) { return record.billId.value_or(std::string()); }
std::string restoreId(const model::Ledger& record) { return record.ledgerId.value_or(std::string()); }
std::string restoreId(const model::Payment& record) { return record.paymentId.value_or(std::string()); }
std::string restoreId(const model::NoteDorv& record) { return record.noteId.value_or(std::string()); }
std::optional<int64_t> restoreDate(const model::Ware& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::User& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Bill& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Ledger& record) { return micros(record.modifiedDate); }
std::optional<int64_t> restoreDate(const model::Payment& record) { return micros(record.deliveryDate); }
std::optional<int64_t> restoreDate(const model::NoteDorv& record) { return micros(record.registrationDate); }

RestoreSelection::RestoreSelection(const model::DatabaseDorv& document) {
    for (std::size_t i = 0; i < kRestoreKinds; ++i) readKind(RestoreKind(i), document);
}

void RestoreSelection::readKind(RestoreKind kind, const model::DatabaseDorv& document) {
    Rows& r = rows(kind);
    r = Rows();
    switch (kind) {
        case RestoreKind::wares: return takeRows(document.wares, r);
        case RestoreKind::customers: return takeRows(document.customers, r);
        case RestoreKind::bills: return takeRows(document.bills, r);
        case RestoreKind::ledgers: return takeRows(document.ledgers, r);
        case RestoreKind::expenses: return takeRows(document.expenses, r);
        case RestoreKind::notes: return takeRows(document.notes, r);
    }
}

bool RestoreSelection::empty() const {
    return std::all_of(kinds_.begin(), kinds_.end(), [](const Rows& r) { return r.ids.empty(); });
}

void RestoreSelection::keepFilterOf(const RestoreSelection& earlier) {
    filterOn_ = earlier.filterOn_;
    newOnly_ = earlier.newOnly_;
    newer_ = earlier.newer_;
}

void RestoreSelection::setSelected(RestoreKind kind, std::size_t row, bool selected) {
    Rows& r = rows(kind);
    if (r.selected[row] == selected) return;
    r.selected[row] = selected;
    selected ? --r.unselected : ++r.unselected;
}

void RestoreSelection::selectAll(RestoreKind kind, bool selected) {
    Rows& r = rows(kind);
    r.selected.assign(r.ids.size(), selected);
    r.unselected = selected ? 0 : r.ids.size();
}

void RestoreSelection::setNewOnly(bool on) {
    newOnly_ = on;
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
    for (std::size_t i = 0; i < r.ids.size(); ++i) {
        const auto twin = stored.find(r.ids[i]);
        bool take = twin == stored.end();
        if (!take && newer_) take = !twin->second || *twin->second < r.dates[i].value_or(nowMicros);
        r.selected[i] = take;
        if (!take) ++r.unselected;
    }
}

RestoreSelection::Counts RestoreSelection::counts(RestoreKind kind, const StoredIndex& stored) const {
    Counts counts;
    const Rows& r = rows(kind);
    for (std::size_t i = 0; i < r.ids.size(); ++i)
        if (r.selected[i]) ++(stored.contains(r.ids[i]) ? counts.replaced : counts.added);
    return counts;
}

model::DatabaseDorv RestoreSelection::chosen(const model::DatabaseDorv& document) const {
    model::DatabaseDorv chosen;
    keepSelected(document.wares, chosen.wares, rows(RestoreKind::wares).selected);
    keepSelected(document.customers, chosen.customers, rows(RestoreKind::customers).selected);
    keepSelected(document.bills, chosen.bills, rows(RestoreKind::bills).selected);
    keepSelected(document.ledgers, chosen.ledgers, rows(RestoreKind::ledgers).selected);
    keepSelected(document.expenses, chosen.expenses, rows(RestoreKind::expenses).selected);
    keepSelected(document.notes, chosen.notes, rows(RestoreKind::notes).selected);
    return chosen;
}

}  // namespace backup
