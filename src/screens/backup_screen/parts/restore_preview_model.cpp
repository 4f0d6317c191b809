#include "restore_preview_model.h"

#include "restore_rows.h"

namespace backup {

namespace {

template <class Record>
RestoreRow rowOf(const std::optional<std::vector<Record>>& records, std::size_t row) {
    return records && row < records->size() ? restoreRow((*records)[row]) : RestoreRow{};
}

RestoreRow rowOf(const model::DatabaseDorv& document, RestoreKind kind, std::size_t row) {
    switch (kind) {
        case RestoreKind::wares: return rowOf(document.wares, row);
        case RestoreKind::customers: return rowOf(document.customers, row);
        case RestoreKind::bills: return rowOf(document.bills, row);
        case RestoreKind::ledgers: return rowOf(document.ledgers, row);
        case RestoreKind::expenses: return rowOf(document.expenses, row);
        case RestoreKind::notes: break;  // no tab shows them
    }
    return {};
}

}  // namespace

void RestorePreviewModel::show(std::shared_ptr<const model::DatabaseDorv> document, const RestoreSelection* selection,
                               RestoreKind kind, std::shared_ptr<const StoredIndex> stored, bool checkable) {
    beginResetModel();
    document_ = std::move(document);
    selection_ = selection;
    kind_ = kind;
    stored_ = std::move(stored);
    checkable_ = checkable;
    endResetModel();
}

const StoredIndex& RestorePreviewModel::stored() const {
    static const StoredIndex none;
    return stored_ ? *stored_ : none;
}

void RestorePreviewModel::selectionChanged() {
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

int RestorePreviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !document_ || !selection_) return 0;
    return int(selection_->size(kind_));
}

QVariant RestorePreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = std::size_t(index.row());
    switch (role) {
        case Qt::DisplayRole: return rowOf(*document_, kind_, row).title;
        case TextsRole: {
            const RestoreRow texts = rowOf(*document_, kind_, row);
            return QStringList{texts.title, texts.first, texts.second};
        }
        case StoredRole: return stored().contains(selection_->id(kind_, row));
        case CheckableRole: return checkable_;
        case Qt::CheckStateRole: return selection_->isSelected(kind_, row) ? Qt::Checked : Qt::Unchecked;
        default: return {};
    }
}

}  // namespace backup
