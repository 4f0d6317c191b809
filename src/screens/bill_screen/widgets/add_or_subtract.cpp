/*
 * Places, paints and hit-tests a pair of round minus and plus buttons. The caller gets the pair's
 * strip from area and hands it to paint and hit. Both derive the button squares from it through
 * one helper, so a tap matches the picture as long as they get the same area and direction.
 */
#include "add_or_subtract.h"

#include <QPainter>

#include "screens/bill_screen/shared/widgets/bill_colors.h"

namespace bill {

namespace {

// The first button in reading order is the minus.
QRect button(const QRect& area, bool first, Qt::LayoutDirection direction) {
    // True for the minus when reading left to right and for the plus when reading right to left.
    const bool left = first == (direction == Qt::LeftToRight);
    const int y = area.center().y() - AddOrSubtract::kButton / 2;
    // QRect::right() is left + width - 1, hence the + 1: an area from 0 to 75 puts the right
    // button at 46 to 75.
    const int x = left ? area.left() : area.right() - AddOrSubtract::kButton + 1;
    return {x, y, AddOrSubtract::kButton, AddOrSubtract::kButton};
}

void sign(QPainter& painter, const QRect& box, const QColor& color, bool plus) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(box).center();
    painter.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
    if (plus) painter.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
}

}  // namespace

QRect AddOrSubtract::area(const QRect& cell, Qt::LayoutDirection direction) {
    const int x = direction == Qt::RightToLeft ? cell.left() + 10 : cell.right() - 10 - kWidth + 1;
    return {x, cell.top(), kWidth, cell.height()};
}

void AddOrSubtract::paint(QPainter& painter, const QRect& area) {
    const Qt::LayoutDirection direction = painter.layoutDirection();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    sign(painter, button(area, true, direction), colors::kRedAccent, false);
    sign(painter, button(area, false, direction), colors::kTeal, true);
    painter.restore();
}

int AddOrSubtract::hit(const QRect& area, const QPoint& point, Qt::LayoutDirection direction) {
    if (button(area, true, direction).contains(point)) return -1;
    if (button(area, false, direction).contains(point)) return 1;
    // Also the answer for the 16 pixels between the buttons, 76 - 2 * 30.
    return 0;
}

}  // namespace bill
