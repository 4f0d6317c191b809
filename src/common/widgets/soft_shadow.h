#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace widgets {

// A soft shadow under a rounded rectangle: the shape moved by `offset` and
// blurred with `sigma`. Cards of long lists draw one per row, so the blurred
// shape is cached per size and colour.
struct SoftShadow {
    QColor color{0, 0, 0, 30};
    QPointF offset{0, 2};
    qreal sigma = 4;

    void paint(QPainter& painter, const QRectF& rect, qreal radius) const;
};

}  // namespace widgets
