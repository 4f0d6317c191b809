#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace widgets {

// A soft shadow under a rounded rectangle: the shape moved by `offset` and
// blurred with `sigma`. Cards of long lists draw one per row, so the blurred
// shape is made once per look and cut in nine, its straight middle stretched
// to each size.
struct SoftShadow {
    QColor color{0, 0, 0, 30};
    QPointF offset{0, 2};
    qreal sigma = 4;

    void paint(QPainter& painter, const QRectF& rect, qreal radius) const;

    // How far the shadow spreads beyond the shape on each side, and the side
    // of each of the nine pieces' corners, counted from the shadow's edge.
    int padding() const;
    int cornerBlock(qreal radius) const;
};

}  // namespace widgets
