/*
 * Shows one kind of a RestoreSelection as list rows without copying any record. show sets what is
 * read, and data then asks the selection anew for each row and role, so a changed choice needs
 * only selectionChanged to be seen. A change in the number of rows needs show again, as only that
 * resets the views.
 */
#include "restore_preview_model.h"

#include "restore_rows.h"

namespace backup {

void RestorePreviewModel::show(const RestoreSelection* selection, RestoreKind kind,
                               std::shared_ptr<const StoredIndex> stored, bool checkable) {
    beginResetModel();
    selection_ = selection;
    kind_ = kind;
    stored_ = std::move(stored);
    checkable_ = checkable;
    endResetModel();
}

// Before an index is given, one shared default-made index stands in, so callers need no null test.
const StoredIndex& RestorePreviewModel::stored() const {
    static const StoredIndex none;
    return stored_ ? *stored_ : none;
}

void RestorePreviewModel::selectionChanged() {
    // Without rows the last index would be row -1, so nothing is sent.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

int RestorePreviewModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !selection_) return 0;
    return int(selection_->size(kind_));
}

QVariant RestorePreviewModel::data(const QModelIndex& index, int role) const {
    // Also covers a model without a selection: its rowCount is 0, so the pointer is not followed
    // below.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = std::size_t(index.row());
    switch (role) {
        case Qt::DisplayRole: return restoreRow(kind_, selection_->row(kind_, row)).title;
        case TextsRole: {
            const RestoreRow texts = restoreRow(kind_, selection_->row(kind_, row));
            return QStringList{texts.title, texts.first, texts.second};
        }
        case StoredRole: return stored().contains(selection_->id(kind_, row));
        case CheckableRole: return checkable_;
        case Qt::CheckStateRole: return selection_->isSelected(kind_, row) ? Qt::Checked : Qt::Unchecked;
        default: return {};
    }
}

}  // namespace backup
