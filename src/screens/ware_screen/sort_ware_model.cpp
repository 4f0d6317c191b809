/*
 * Presents a CustomOrder as list rows and turns drops into moves of that order. The rows are a
 * copy, rebuilt by reload inside a model reset, so a change made to the order elsewhere shows only
 * after another reload. dropRow first changes the order, then reloads, then finds where the
 * carried row ended up. The order is held by reference and must outlive the model.
 */
#include "sort_ware_model.h"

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
            // A heading has a null ware and its group's position; a ware row has a ware and group
            // -1. The other methods tell the two apart by the null ware.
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

int SortWareModel::dropRow(int from, int before) {
    // A refused drop returns `from` and leaves the order untouched. `before` may equal the row
    // count, which means the end.
    if (from < 0 || from >= rowCount() || before < 0 || before > rowCount()) return from;
    if (!flags(index(from)).testFlag(Qt::ItemIsDragEnabled)) return from;
    if (!grouped_) {
        // `before` counts rows with the carried one still in place, so moving down loses one: row
        // 1 dropped before row 4 lands on 3, while row 4 dropped before row 1 lands on 1.
        const int to = before > from ? before - 1 : before;
        order_.moveItem(from, to);
        reload();
        return to;
    }
    // The groups whose heading lies above the drop point come before it.
    int to = 0;
    for (int r = 0; r < before; ++r)
        if (!rows_[r].ware && r != from) ++to;
    order_.moveGroup(rows_[from].group, to);
    reload();
    // The reload renumbered the headings, so the moved group is now looked up by its new position.
    for (int r = 0; r < rowCount(); ++r)
        if (!rows_[r].ware && rows_[r].group == to) return r;
    return from;
}

// A flat list has no children, so a valid parent gets 0 rows.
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
    if (!index.isValid()) return Qt::NoItemFlags;
    const bool heading = !rows_[index.row()].ware;
    // A single group has nowhere to move, so its heading stays fixed.
    const bool draggable = grouped_ ? heading && groupCount_ >= 2 : true;
    // A row that can be carried is selectable, so that it shows as held.
    return Qt::ItemIsEnabled | (draggable ? Qt::ItemIsDragEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

}  // namespace ware
