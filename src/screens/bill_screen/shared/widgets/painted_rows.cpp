/*
 * Feeds a Qt list view from two callbacks instead of stored rows. showPaintedRows attaches the
 * model and a delegate to the view. For each cell it draws, the view calls the delegate, which
 * passes the row number through PaintedRows::paint to the owner's callback.
 */
#include "painted_rows.h"

#include <QListView>
#include <QPainter>

namespace bill {

void PaintedRows::set(int count, Paint paint, Text text) {
    // The reset encloses all three fields, so that the view never pairs a new count with old
    // callbacks.
    beginResetModel();
    count_ = count;
    paint_ = std::move(paint);
    text_ = std::move(text);
    endResetModel();
}

void PaintedRows::refresh() {
    if (count_ > 0) emit dataChanged(index(0), index(count_ - 1));
}

void PaintedRows::paint(QPainter& painter, const QRect& cell, int row) const {
    if (row >= 0 && row < count_ && paint_) paint_(painter, cell, row);
}

QVariant PaintedRows::data(const QModelIndex& index, int role) const {
    if ((role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && text_ && index.row() < count_)
        return text_(index.row());
    return {};
}

PaintedRowDelegate::PaintedRowDelegate(const PaintedRows& rows, QSize size, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows), size_(size) {}

void PaintedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The owner's callback may change pen, brush or font; this keeps its changes out of the next
    // cell.
    painter->save();
    painter->setLayoutDirection(option.direction);
    rows_.paint(*painter, option.rect, index.row());
    painter->restore();
}

void showPaintedRows(QListView& list, PaintedRows& rows, QSize cell) {
    list.setModel(&rows);
    // A view takes no ownership of its delegate, so the list is made its parent. The delegate
    // keeps a reference to the rows, which must live as long as it paints.
    list.setItemDelegate(new PaintedRowDelegate(rows, cell, &list));
    list.setUniformItemSizes(true);
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setFocusPolicy(Qt::NoFocus);
    list.setFrameShape(QFrame::NoFrame);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    list.viewport()->setAutoFillBackground(false);
}

}  // namespace bill
