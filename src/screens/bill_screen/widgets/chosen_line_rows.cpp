/*
 * Shows the chosen lines as painted rows in reverse, the last place in the top row. PaintedRows
 * calls back with a row, which is turned into a place before the owner is asked for its tile. A
 * left release is reported by place too, as a step when it hits the minus or plus and as a tap
 * elsewhere on the row.
 */
#include "chosen_line_rows.h"

#include <QMouseEvent>

#include "add_or_subtract.h"
#include "screens/bill_screen/shared/widgets/painted_rows.h"

namespace bill {

ChosenLineRows::ChosenLineRows(Params params, QWidget* parent)
    : QListView(parent), params_(std::move(params)), rows_(new PaintedRows(this)) {
    showPaintedRows(*this, *rows_, {QuickPurchaseTile::kWidth, QuickPurchaseTile::kHeight});
}

void ChosenLineRows::setLines(std::size_t count, TileAt tileAt) {
    count_ = count;
    // Stored before the rows are reset, since the view may use the new callbacks, which read it,
    // as soon as the reset ends.
    tileAt_ = std::move(tileAt);
    rows_->set(
        int(count), [this](QPainter& painter, const QRect& cell, int row) { tileAt_(placeOf(row)).paint(painter, cell); },
        [this](int row) { return tileAt_(placeOf(row)).name; });
}

void ChosenLineRows::refreshRows() { rows_->refresh(); }

QuickPurchaseTile ChosenLineRows::tileAt(std::size_t place) const {
    return place < count_ ? tileAt_(place) : QuickPurchaseTile{};
}

QRect ChosenLineRows::rowRect(std::size_t place) const {
    // Of 5 lines, place 4 is row 0 and place 0 is row 4. The check also keeps the unsigned
    // subtraction from wrapping.
    return place < count_ ? visualRect(rows_->index(int(count_ - 1 - place))) : QRect();
}

QPoint ChosenLineRows::stepPoint(std::size_t place, int step) const {
    const QRect area = AddOrSubtract::area(rowRect(place), layoutDirection());
    const int half = AddOrSubtract::kButton / 2;
    const bool minusLeft = layoutDirection() == Qt::LeftToRight;
    // Mirrors the order in which AddOrSubtract places its buttons; a step that is not negative
    // means the plus.
    const bool left = (step < 0) == minusLeft;
    return {left ? area.left() + half : area.right() - half, area.center().y()};
}

bool ChosenLineRows::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        const QModelIndex index = indexAt(point);
        if (mouse->button() == Qt::LeftButton && index.isValid()) {
            const std::size_t place = placeOf(index.row());
            const QRect area = AddOrSubtract::area(visualRect(index), layoutDirection());
            // A hit of 0 falls through to the tap. A release on a button never counts as a tap,
            // even when onStep is empty.
            if (const int step = AddOrSubtract::hit(area, point, layoutDirection())) {
                if (params_.onStep) params_.onStep(place, step);
            } else if (params_.onTap) {
                params_.onTap(place);
            }
            return true;
        }
    }
    return QListView::viewportEvent(event);
}

}  // namespace bill
