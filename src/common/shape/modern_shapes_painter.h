#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace widgets {

// Soft blobs in fixed colours and two thin strokes in `color`, laid over the
// modern ware tile. The tile clips the area to its own rounded corners.
class ModernShapesPainter {
public:
    explicit ModernShapesPainter(const QColor& color) : color_(color) {}

    void paint(QPainter& painter, const QRectF& area) const;

private:
    QColor color_;
};

}  // namespace widgets
