#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

namespace bill {

// The minus and plus pair of a chosen line's row: a red minus and a teal
// plus, painted in the row and hit by position. The caller decides what
// the value one less or one more means.
struct AddOrSubtract {
    static constexpr int kWidth = 76;
    static constexpr int kButton = 30;

    // The pair's place at the end side of a row's cell.
    static QRect area(const QRect& cell, Qt::LayoutDirection direction);
    static void paint(QPainter& painter, const QRect& area);
    // -1 on the minus, +1 on the plus, 0 elsewhere.
    static int hit(const QRect& area, const QPoint& point, Qt::LayoutDirection direction);
};

}  // namespace bill
