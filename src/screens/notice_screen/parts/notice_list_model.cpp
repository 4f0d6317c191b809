/*
 * Feeds a Qt view with notices and paints each row as a tile. The model keeps shared pointers to
 * the notices and builds a tile's look at paint time. A picture not yet in memory starts a load,
 * and its arrival emits dataChanged so that the view paints the row again. The delegate asks the
 * model for that look and lays a light film over the card under the mouse.
 */
#include "notice_list_model.h"

#include <QPainter>

#include "notice_looks.h"

namespace notice {

NoticeListModel::NoticeListModel(NoticePictures& pictures, QObject* parent)
    : QAbstractListModel(parent), pictures_(pictures) {}

void NoticeListModel::setNotices(const std::vector<NoticePtr>& inKeyOrder) {
    beginResetModel();
    // Keys 1, 2, 3 become rows 3, 2, 1; the reset around it tells views to drop their old indexes.
    notices_.assign(inKeyOrder.rbegin(), inKeyOrder.rend());
    endResetModel();
}

NoticePtr NoticeListModel::noticeAt(int row) const {
    return row >= 0 && row < rowCount() ? notices_[std::size_t(row)] : nullptr;
}

int NoticeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(notices_.size()); }

QVariant NoticeListModel::data(const QModelIndex& index, int role) const {
    const NoticePtr notice = noticeAt(index.row());
    if (!notice) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return QString::fromStdString(notice->title.value_or(""));
    return {};
}

NoticeTileLook NoticeListModel::lookAt(int row) const {
    const NoticePtr notice = noticeAt(row);
    if (!notice) return {};
    // Painting reaches this const method, yet emitting dataChanged needs a non-const model.
    auto* self = const_cast<NoticeListModel*>(this);
    return lookOf(*notice, pictures_, this, [self, row] {
        // The list may have shrunk while the picture was loading.
        if (row < self->rowCount()) emit self->dataChanged(self->index(row), self->index(row));
    });
}

void NoticeTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const NoticeListModel*>(index.model());
    if (!model) return;
    const QRectF card = QRectF(option.rect).adjusted(kTileMargin, kTileMargin, -kTileMargin, -kTileMargin);
    paintNoticeTile(*painter, card, model->lookAt(index.row()), option.direction);
    if (option.state & QStyle::State_MouseOver) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 28));
        painter->drawRoundedRect(card, 4, 4);
        painter->restore();
    }
}

QSize NoticeTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // paint takes the margin off each side again, which leaves a card kTileHeight tall.
    return {option.rect.width(), kTileHeight + 2 * kTileMargin};
}

}  // namespace notice
