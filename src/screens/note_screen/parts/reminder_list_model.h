#pragma once

#include <QAbstractListModel>
#include <functional>
#include <unordered_map>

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

    using QAbstractListModel::QAbstractListModel;

    // Has `fill` make the lists again: their storage stays from one rebuild to
    // the next, so a rebuild asks the system for no new memory. A throwing
    // `fill` leaves both lists empty.
    void refill(const std::function<void(ToDoLists&)>& fill);

    RowKind kindAt(int row) const;
    // The reminder of a tile row; none for the other rows.
    const ToDoItem* itemAt(int row) const;
    const ToDoTileData& tileAt(int row) const;
    int dayCount() const { return int(lists_.day.size()); }
    int pastCount() const { return int(lists_.past.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int dividerRow() const { return lists_.day.empty() ? 1 : int(lists_.day.size()); }

    ToDoLists lists_;
    // The tiles painted since the last refill, by their place among all
    // reminders: a few screens' worth, where the lists may hold 200,000.
    mutable std::unordered_map<std::size_t, ToDoTileData> tiles_;
};

}  // namespace note
