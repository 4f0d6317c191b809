#pragma once

#include <QAbstractListModel>
#include <QList>

#include "screens/backup_screen/services/drive/drive_entry.h"

namespace backup {

// The backup folder's entries as list rows: a folder or file icon, the name
// ("Unnamed" without one), the modified time in local time, and the mark
// "newest" on the first row, in the interface language.
class DriveEntryModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<DriveEntry> entries);
    const QList<DriveEntry>& entries() const { return entries_; }
    const DriveEntry* entryAt(const QModelIndex& index) const;

    // The rows show again in the language now in use.
    void retranslate();
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<DriveEntry> entries_;
};

}  // namespace backup
