#include "sort_ware_model.h"

#include <QMimeData>

namespace ware {

SortWareModel::SortWareModel(CustomOrder& order, QObject* parent) : QAbstractListModel(parent), order_(order) {
    reload();
}

void SortWareModel::setGrouped(bool grouped) {
    grouped_ = grouped;
    reload();
}

void SortWareModel::reload() {
    beginResetModel();
    rows_.clear();
    if (grouped_) {
        const auto groups = order_.groups();
        groupCount_ = int(groups.size());
        for (int g = 0; g < groupCount_; ++g) {
            rows_.push_back({g, nullptr, groups[g].name});
            for (const auto& ware : groups[g].wares) rows_.push_back({-1, ware, {}});
        }
    } else {
        groupCount_ = 0;
        rows_.reserve(order_.working().size());
        for (const auto& ware : order_.working()) rows_.push_back({-1, ware, {}});
    }
    endResetModel();
}

void SortWareModel::dropRow(int from, int before) {
    if (from < 0 || from >= rowCount() || before < 0 || before > rowCount()) return;
    if (!flags(index(from)).testFlag(Qt::ItemIsDragEnabled)) return;
    if (!grouped_) {
        order_.moveItem(from, before > from ? before - 1 : before);
    } else {
        // The groups whose heading lies above the drop point come before it.
        int to = 0;
        for (int r = 0; r < before; ++r)
            if (!rows_[r].ware && r != from) ++to;
        order_.moveGroup(rows_[from].group, to);
    }
    reload();
}

int SortWareModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant SortWareModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return row.ware ? QString::fromStdString(row.ware->wareName.value_or("")) : row.heading;
        case kGroupRole:
            return row.ware ? QString::fromStdString(row.ware->category.value_or("")) : row.heading;
        case kIsHeading:
            return !row.ware;
        case kDraggable:
            return flags(index).testFlag(Qt::ItemIsDragEnabled);
        default:
            return {};
    }
}

Qt::ItemFlags SortWareModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    const bool heading = !rows_[index.row()].ware;
    const bool draggable = grouped_ ? heading && groupCount_ >= 2 : true;
    // The view starts a drag only from selected rows: a row that cannot be
    // selected could never be carried by the pointer.
    return Qt::ItemIsEnabled | (draggable ? Qt::ItemIsDragEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

QMimeData* SortWareModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), QByteArray::number(indexes.first().row()));
    return data;
}

bool SortWareModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const {
    return data && data->hasFormat(QString::fromLatin1(kMimeType));
}

bool SortWareModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent)) return false;
    bool read = false;
    const int from = data->data(QString::fromLatin1(kMimeType)).toInt(&read);
    if (!read) return false;
    // Dropped onto a row: before it; in the empty space below the rows: at the end.
    const int before = parent.isValid() ? parent.row() : (row < 0 ? rowCount() : row);
    dropRow(from, before);
    // The move is done here; the view must not remove the dragged row as well.
    return false;
}

}  // namespace ware
