#include "reminder_list_model.h"

namespace note {

void ReminderListModel::setLists(ToDoList day, ToDoList past) {
    beginResetModel();
    day_ = std::move(day);
    past_ = std::move(past);
    tiles_.assign(day_.size() + past_.size(), std::nullopt);
    endResetModel();
}

int ReminderListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return std::max<int>(1, int(day_.size())) + 1 + std::max<int>(1, int(past_.size()));
}

ReminderListModel::RowKind ReminderListModel::kindAt(int row) const {
    const int divider = dividerRow();
    if (row < divider) return day_.empty() ? RowKind::emptyDay : RowKind::tile;
    if (row == divider) return RowKind::divider;
    return past_.empty() ? RowKind::emptyPast : RowKind::tile;
}

const ToDoItem* ReminderListModel::itemAt(int row) const {
    if (row < 0 || row >= rowCount() || kindAt(row) != RowKind::tile) return nullptr;
    const int divider = dividerRow();
    return row < divider ? &day_[row] : &past_[row - divider - 1];
}

const ToDoTileData& ReminderListModel::tileAt(int row) const {
    const int divider = dividerRow();
    const std::size_t slot = row < divider ? std::size_t(row) : day_.size() + std::size_t(row - divider - 1);
    if (!tiles_[slot]) tiles_[slot] = ToDoTools::tileData(*itemAt(row));
    return *tiles_[slot];
}

QVariant ReminderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RowKind kind = kindAt(index.row());
    if (role == KindRole) return int(kind);
    if (role != Qt::DisplayRole) return {};
    switch (kind) {
        case RowKind::tile: return tileAt(index.row()).title;
        case RowKind::emptyDay: return kEmptyDay;
        case RowKind::divider: return kDivider;
        case RowKind::emptyPast: return kEmptyPast;
    }
    return {};
}

}  // namespace note
