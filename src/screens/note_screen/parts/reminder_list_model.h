#pragma once

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "screens/note_screen/services/to_do_tools.h"

namespace note {

// The reminder list as one model: the day's reminders (or the empty text),
// the divider, then the past reminders (or their own empty text). A tile's
// texts are made when its row is first painted, not for every reminder.
class ReminderListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum class RowKind { tile, emptyDay, divider, emptyPast };
    enum Role { KindRole = Qt::UserRole + 1 };

    inline static const QString kEmptyDay = QStringLiteral("چیزی برای یاد آوری نیست");
    inline static const QString kDivider = QStringLiteral("همه یادآور‌های گذشته");
    inline static const QString kEmptyPast = QStringLiteral("چیزی برای یادآوری نیست");

    using QAbstractListModel::QAbstractListModel;

    void setLists(ToDoList day, ToDoList past);

    RowKind kindAt(int row) const;
    // The reminder of a tile row; none for the other rows.
    const ToDoItem* itemAt(int row) const;
    const ToDoTileData& tileAt(int row) const;
    int dayCount() const { return int(day_.size()); }
    int pastCount() const { return int(past_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int dividerRow() const { return day_.empty() ? 1 : int(day_.size()); }

    ToDoList day_;
    ToDoList past_;
    mutable std::vector<std::optional<ToDoTileData>> tiles_;
};

}  // namespace note
