#pragma once

#include <QAbstractListModel>
#include <memory>

#include "screens/backup_screen/services/restore_selection.h"

namespace backup {

// The records of one kind of a backup document, one row each in the
// document's order: their texts, whether a record of the same id is stored,
// and whether they are chosen. Texts are made from the selection's rows for
// the rows that are painted.
class RestorePreviewModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TextsRole = Qt::UserRole + 1,  // the title and the two lines, made at once
        StoredRole,     // a record of the same id is stored
        CheckableRole,  // the filter is on: the card shows its check box
    };

    using QAbstractListModel::QAbstractListModel;

    // Shows another kind, selection or stored index; the selection is read
    // as it is at each paint, and must outlive the next call.
    void show(const RestoreSelection* selection, RestoreKind kind, std::shared_ptr<const StoredIndex> stored,
              bool checkable);
    // The choices changed: every row is painted again.
    void selectionChanged();

    RestoreKind kind() const { return kind_; }
    const StoredIndex& stored() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const RestoreSelection* selection_ = nullptr;
    RestoreKind kind_ = RestoreKind::wares;
    std::shared_ptr<const StoredIndex> stored_;
    bool checkable_ = false;
};

}  // namespace backup
