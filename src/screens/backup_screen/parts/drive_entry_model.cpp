/*
 * Serves a list of drive entries to a Qt view, with each row's icon and text made on request.
 * setEntries replaces the whole list inside a model reset, and data reaches entries through
 * entryAt, so its range check covers each role.
 */
#include "drive_entry_model.h"

#include "app/l10n/shown_digits.h"
#include "common/time/date_time_formatter.h"
#include "common/widgets/material_icon.h"

namespace backup {

void DriveEntryModel::setEntries(QList<DriveEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

// The pointer leads into the model's own list and holds only until the next setEntries. Null for
// an invalid index or a row past the end.
const DriveEntry* DriveEntryModel::entryAt(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= entries_.size()) return nullptr;
    return &entries_[index.row()];
}

int DriveEntryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

QVariant DriveEntryModel::data(const QModelIndex& index, int role) const {
    const DriveEntry* entry = entryAt(index);
    if (!entry) return {};
    if (role == Qt::DecorationRole)
        return widgets::materialIcon(entry->isFolder() ? QStringLiteral("folder") : QStringLiteral("description"),
                                     entry->isFolder() ? QColor(0xF9, 0xA8, 0x25) : QColor(0x1E, 0x88, 0xE5));
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    QString text = entry->name.value_or(QStringLiteral("Unnamed"));
    // The mark goes by position, not by time: the model does not sort, so the entries must come
    // newest first.
    if (index.row() == 0) text += QStringLiteral("   ⦁ جدیدترین");
    if (entry->modifiedTime)
        text += QLatin1Char('\n') +
                app::shownDigits(common::DateTimeFormatter::formatDate(entry->modifiedTime->toLocalTime(), true));
    return text;
}

}  // namespace backup
