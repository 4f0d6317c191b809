#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "services/ware_index.h"

namespace widgets {

using services::WareList;

// The suggested wares as rows of a list view, however many there are.
class SuggestionModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setWares(WareList wares);
    const WareList& wares() const { return wares_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    WareList wares_;
};

// One suggestion: the ware's name in blue-grey, right to left.
class SuggestionDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 36;
    static const QColor kNameColor;

    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The scrolling list of the suggestion panel. It never takes the keyboard:
// the field keeps it while the user picks with the pointer or the arrows.
class SuggestionList final : public QListView {
    Q_OBJECT
public:
    explicit SuggestionList(QWidget* parent = nullptr);

    SuggestionModel* suggestions() const { return model_; }
    // Moves the marked row by `step`, staying inside the list.
    void step(int step);

private:
    SuggestionModel* model_;
};

}  // namespace widgets
