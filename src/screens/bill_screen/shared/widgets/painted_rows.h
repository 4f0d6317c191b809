#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <functional>

class QListView;

namespace bill {

// The rows of a list whose owner paints each row itself: only their number
// is kept, and a row is asked for what it shows when it is painted. A list
// of thousands then costs nothing until its rows come into view.
class PaintedRows final : public QAbstractListModel {
public:
    using Paint = std::function<void(QPainter& painter, const QRect& cell, int row)>;
    using Text = std::function<QString(int row)>;  // what a screen reader says of it

    using QAbstractListModel::QAbstractListModel;

    void set(int count, Paint paint, Text text);
    // What the rows show changed, not their number: the rows in view repaint.
    void refresh();
    void paint(QPainter& painter, const QRect& cell, int row) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int count_ = 0;
    Paint paint_;
    Text text_;
};

// Paints the rows of PaintedRows into cells of one size.
class PaintedRowDelegate final : public QStyledItemDelegate {
public:
    PaintedRowDelegate(const PaintedRows& rows, QSize size, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return size_; }

private:
    const PaintedRows& rows_;
    QSize size_;
};

// Makes `list` show `rows` in cells of one size: rows only painted, never
// selected, edited or focused, on a transparent ground, scrolled by pixels.
void showPaintedRows(QListView& list, PaintedRows& rows, QSize cell);

}  // namespace bill
