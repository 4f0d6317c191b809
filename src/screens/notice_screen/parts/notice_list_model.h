#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <vector>

#include "screens/notice_screen/services/notice_store.h"
#include "screens/notice_screen/widgets/notice_tile_painter.h"

namespace notice {

class NoticePictures;

// The stored notices as the notice page lists them: newest key first.
class NoticeListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit NoticeListModel(NoticePictures& pictures, QObject* parent = nullptr);

    // The box's values in key order; the list shows them reversed.
    void setNotices(const std::vector<NoticePtr>& inKeyOrder);
    NoticePtr noticeAt(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The tile's look, its picture fetched when missing.
    NoticeTileLook lookAt(int row) const;

private:
    NoticePictures& pictures_;
    std::vector<NoticePtr> notices_;
};

// Paints each row as a notice tile.
class NoticeTileDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NoticeTileDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace notice
