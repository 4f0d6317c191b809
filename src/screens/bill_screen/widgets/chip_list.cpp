/*
 * Shows chips in a wrapping list view and fetches each from the owner when it is needed. setChips
 * hands a count and a callback to the model; to paint a cell, the view calls the delegate, which
 * asks the model for the chip and lets it paint itself. Mouse releases become row numbers in
 * viewportEvent and reach the owner through the callbacks in Params. The grid follows the
 * viewport's width and is computed again on every resize.
 */
#include "chip_list.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace bills {

// The rows of the chips; what a chip shows is asked only when it is painted.
class ChipModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void set(int count, ChipList::ChipAt chipAt) {
        // A reset, not a data change, because the number of rows may differ and the view must drop
        // its old indexes and layout.
        beginResetModel();
        count_ = count;
        chipAt_ = std::move(chipAt);
        endResetModel();
    }
    void refresh() {
        // An empty list has no last row to name, so there is nothing to announce.
        if (count_ > 0) emit dataChanged(index(0), index(count_ - 1));
    }
    // A row outside the list, or a model not yet given its callback, yields a default tile, so the
    // delegate and data() need no check of their own.
    LabelTile chipAt(int row) const { return row >= 0 && row < count_ && chipAt_ ? chipAt_(row) : LabelTile{}; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return chipAt(index.row()).label;
        return {};
    }

private:
    int count_ = 0;
    ChipList::ChipAt chipAt_;
};

namespace {

class ChipDelegate final : public QStyledItemDelegate {
public:
    explicit ChipDelegate(const ChipModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The tile receives only a painter and a rectangle, so the reading direction has to travel
        // on the painter.
        painter->setLayoutDirection(option.direction);
        model_.chipAt(index.row()).paint(*painter, option.rect);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {LabelTile::kMinWidth, LabelTile::kHeight};
    }

private:
    const ChipModel& model_;
};

}  // namespace

ChipList::ChipList(Params params, QWidget* parent)
    : QListView(parent), params_(std::move(params)), model_(new ChipModel(this)) {
    setModel(model_);
    // The delegate refers to the model, so the model is made first; both have the list as their
    // parent.
    setItemDelegate(new ChipDelegate(*model_, this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Lets the view measure one chip and take its size for the rest, instead of asking for a size
    // hint per row.
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    fitCells();
}

void ChipList::setChips(int count, ChipAt chipAt) { model_->set(count, std::move(chipAt)); }

void ChipList::refreshChips() { model_->refresh(); }

int ChipList::count() const { return model_->rowCount(); }

LabelTile ChipList::chipAt(int row) const { return model_->chipAt(row); }

QRect ChipList::chipRect(int row) const { return visualRect(model_->index(row)); }

void ChipList::tap(int row) {
    if (row >= 0 && row < count() && params_.onTap) params_.onTap(row);
}

void ChipList::secondaryTap(int row) {
    if (row >= 0 && row < count() && params_.onSecondaryTap) params_.onSecondaryTap(row);
}

// As many equal cells as fit a row, sharing its width.
void ChipList::fitCells() {
    // With a minimum of 120, a viewport of 502 gives a width of 500, 4 columns and cells of 125. A
    // viewport narrower than the minimum still gets one column of the minimum width.
    const int width = std::max(params_.minChipWidth, viewport()->width() - 2);
    const int columns = std::max(1, width / params_.minChipWidth);
    setGridSize(QSize(width / columns, LabelTile::kHeight));
}

void ChipList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitCells();
}

bool ChipList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Between or below the chips the index is invalid and its row is -1, which tap and
        // secondaryTap ignore.
        const int row = indexAt(mouse->position().toPoint()).row();
        if (mouse->button() == Qt::LeftButton) tap(row);
        if (mouse->button() == Qt::RightButton) secondaryTap(row);
        // Left and right releases end here even when they hit no chip; other buttons go on to the
        // base class.
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) return true;
    }
    return QListView::viewportEvent(event);
}

}  // namespace bills
