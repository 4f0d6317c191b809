#include "chip_list.h"

#include <QMouseEvent>
#include <QStyle>

#include "painted_rows.h"

namespace bill {

ChipList::ChipList(Params params, QWidget* parent)
    : QListView(parent), params_(std::move(params)), rows_(new PaintedRows(this)) {
    showPaintedRows(*this, *rows_, {PickerChip::kMinWidth, PickerChip::height(font())});
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Laying out 100,000 chips at once takes longer than a keystroke may: the
    // first batch, far more than the box shows, is laid out before the first
    // paint, the rest on the turns after it.
    setLayoutMode(QListView::Batched);
    setBatchSize(kLaidOutFirst);
    fitCells();
}

void ChipList::setHeightLimit(int height) {
    heightLimit_ = height;
    fitHeight();
}

void ChipList::setChips(int count, ChipAt chipAt) {
    chipAt_ = std::move(chipAt);
    rows_->set(
        count, [this](QPainter& painter, const QRect& cell, int row) { chipAt_(row).paint(painter, cell); },
        [this](int row) { return chipAt_(row).label; });
    fitHeight();
}

void ChipList::fitHeight() {
    const int rows = (count() + columns() - 1) / columns();
    const int height = std::min(heightLimit_, std::max(1, rows) * PickerChip::height(font()) + 2 * frameWidth() + 4);
    if (height != this->height() || minimumHeight() != height) setFixedHeight(height);
}

void ChipList::refreshChips() { rows_->refresh(); }

int ChipList::count() const { return rows_->rowCount(); }

PickerChip ChipList::chipAt(int row) const { return row >= 0 && row < count() ? chipAt_(row) : PickerChip{}; }

QRect ChipList::chipRect(int row) const { return visualRect(rows_->index(row)); }

void ChipList::tap(int row) {
    if (row >= 0 && row < count() && params_.onTap) params_.onTap(row);
}

void ChipList::secondaryTap(int row) {
    if (row >= 0 && row < count() && params_.onSecondaryTap) params_.onSecondaryTap(row);
}

// As many equal cells as fit a row, sharing its width. Room is kept for the
// scroll bar whether it shows or not, so that its coming and going cannot
// change the number of columns and with it the height the chips need.
int ChipList::columns() const {
    return std::max(1, rowWidth() / params_.minChipWidth);
}

int ChipList::rowWidth() const {
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(params_.minChipWidth, width() - 2 * frameWidth() - bar - 2);
}

void ChipList::fitCells() { setGridSize(QSize(rowWidth() / columns(), PickerChip::height(font()))); }

void ChipList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    fitCells();
    fitHeight();
}

bool ChipList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int row = indexAt(mouse->position().toPoint()).row();
        if (mouse->button() == Qt::LeftButton) tap(row);
        if (mouse->button() == Qt::RightButton) secondaryTap(row);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) return true;
    }
    return QListView::viewportEvent(event);
}

}  // namespace bill
