/*
 * Divides a bill row into a strip for the arrow and a card that the shared row delegate paints.
 * The model's roles choose what is drawn: nothing for an actions row, otherwise the arrow for the
 * row's opened state and then the card.
 */
#include "bill_row_delegate.h"

#include <QPainter>
#include <QStyle>

#include "bill_list_model.h"
#include "common/widgets/list_row_delegate.h"
#include "common/widgets/material_icon.h"

namespace bill {

BillRowDelegate::BillRowDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      card_(new widgets::ListRowDelegate(widgets::ListRowDelegate::Look::card, this)),
      expandMore_(widgets::materialIcon(QStringLiteral("expand_more"), QColor(0x75, 0x75, 0x75))),
      expandLess_(widgets::materialIcon(QStringLiteral("expand_less"), QColor(0x75, 0x75, 0x75))) {
    card_->setWave(QColor(0x00, 0x96, 0x88), kRowHeight);
}

QRect BillRowDelegate::arrowRect(const QRect& row, Qt::LayoutDirection direction) {
    // The strip is given as for left to right and mirrored within the row when needed: in a row
    // from 0 to 400 it covers 0 to 30, or 370 to 400 right to left.
    return QStyle::visualRect(direction, row, QRect(row.left(), row.top(), kArrowWidth, row.height()));
}

void BillRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.data(BillListModel::ActionsRole).toBool()) return;
    const QRect arrow = arrowRect(option.rect, option.direction);
    const bool opened = index.data(BillListModel::OpenedRole).toBool();
    QRect mark(0, 0, 24, 24);
    mark.moveCenter(arrow.center());
    (opened ? expandLess_ : expandMore_).paint(painter, mark);

    QStyleOptionViewItem card = option;
    // The card gives up the same strip arrowRect returns, so the two must change together or the
    // card covers the arrow.
    card.rect = option.direction == Qt::RightToLeft ? option.rect.adjusted(0, 0, -kArrowWidth, 0)
                                                    : option.rect.adjusted(kArrowWidth, 0, 0, 0);
    card_->paint(painter, card, index);
}

QSize BillRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return card_->sizeHint(option, index);
}

}  // namespace bill
