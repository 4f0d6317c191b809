#pragma once

#include <QStyledItemDelegate>

namespace backup {

// Paints the card of one backup record: light amber inside an orange border
// when a record of the same id is stored, light teal inside a green one when
// it is new; its title and two lines; and, while the filter is on, its check
// box at the end side.
class RestorePreviewDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 88;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace backup
