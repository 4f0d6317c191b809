#pragma once

#include <QStyledItemDelegate>

namespace user {

// Paints an operator's tile (UserTile): a card 400 wide with the picture or
// a person icon, the name, the user type, the date of joining and the phone;
// a marker bar for the signed-in operator, a stronger border when chosen.
class UserTileDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 96;
    static constexpr int kSpacing = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace user
