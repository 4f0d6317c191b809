#pragma once

#include <QStyledItemDelegate>

namespace ware {

// A row of the custom order page: a ware's name with its group in small
// text, or a group's heading; a drag handle at the end of each row that can
// be dragged, and a ring round the chosen one.
class SortRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 48;
    static constexpr int kHeadingHeight = 40;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace ware
