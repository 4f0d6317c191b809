/*
 * Maps row numbers onto two lists with a divider between them, where an empty list still takes one
 * row for its text. The divider's row decides which list a row belongs to. The tile cache rests on
 * the same arithmetic, so it has to be emptied whenever the lists change.
 */
#include "reminder_list_model.h"

#include "app/l10n/app_localizations.h"

namespace note {

void ReminderListModel::refill(const std::function<void(ToDoLists&)>& fill) {
    beginResetModel();
    try {
        fill(lists_);
    } catch (...) {
        // A fill that throws may leave the lists half made. The reset is still ended before the
        // error goes on, so that views do not stay stuck in it.
        lists_.day.clear();
        lists_.past.clear();
        tiles_.clear();
        endResetModel();
        throw;
    }
    tiles_.clear();
    endResetModel();
}

int ReminderListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return std::max<int>(1, int(lists_.day.size())) + 1 + std::max<int>(1, int(lists_.past.size()));
}

ReminderListModel::RowKind ReminderListModel::kindAt(int row) const {
    const int divider = dividerRow();
    if (row < divider) return lists_.day.empty() ? RowKind::emptyDay : RowKind::tile;
    if (row == divider) return RowKind::divider;
    return lists_.past.empty() ? RowKind::emptyPast : RowKind::tile;
}

const ToDoItem* ReminderListModel::itemAt(int row) const {
    if (row < 0 || row >= rowCount() || kindAt(row) != RowKind::tile) return nullptr;
    const int divider = dividerRow();
    return row < divider ? &lists_.day[row] : &lists_.past[row - divider - 1];
}

const ToDoTileData& ReminderListModel::tileAt(int row) const {
    const int divider = dividerRow();
    // With 2 day and 3 past reminders the divider is row 2, and row 4 becomes slot 2 + (4 - 2 - 1)
    // = 3. On an empty day the divider is row 1, and row 2 is slot 0.
    const std::size_t slot = row < divider ? std::size_t(row) : lists_.day.size() + std::size_t(row - divider - 1);
    auto at = tiles_.find(slot);
    // The row must be a tile row, as itemAt gives null for the others. Adding entries does not
    // move those already cached, so a returned reference holds until the next refill.
    if (at == tiles_.end()) at = tiles_.emplace(slot, ToDoTools::tileData(*itemAt(row))).first;
    return at->second;
}

QVariant ReminderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RowKind kind = kindAt(index.row());
    if (role == KindRole) return int(kind);
    if (role != Qt::DisplayRole) return {};
    switch (kind) {
        case RowKind::tile: return tileAt(index.row()).title;
        case RowKind::emptyDay: return app::AppLocalizations::current().reminderNothingOnDay();
        case RowKind::divider: return app::AppLocalizations::current().reminderPastDivider();
        case RowKind::emptyPast: return app::AppLocalizations::current().nothingToRemind();
    }
    return {};
}

}  // namespace note
