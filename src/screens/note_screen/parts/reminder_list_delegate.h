#pragma once

#include <QStyledItemDelegate>

namespace note {

// Paints the rows of ReminderListModel: the tiles through ToDoTilePainter,
// the empty texts and the divider; and turns a click on a tile into a tick
// of its check box or a tap, which a ticked tile does not take.
class ReminderListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void tapped(int row);
    void checkChanged(int row, bool checked);
};

}  // namespace note
