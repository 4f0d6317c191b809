/*
 * Paints four translucent blobs and then two thin curves over a tile. Every point is given as a
 * fraction of the area, so the picture stretches with the tile. The blobs use fixed colours, while
 * the curves take the colour given to the constructor. The painter's state is saved first and
 * restored at the end, so the caller's pen, brush and hints survive.
 */
#include "modern_shapes_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "with_opacity.h"

namespace widgets {

namespace {

const QColor kPurpleAccent200(0xE0, 0x40, 0xFB);
const QColor kTeal200(0x80, 0xCB, 0xC4);
const QColor kIndigoAccent200(0x53, 0x6D, 0xFE);

}  // namespace

void ModernShapesPainter::paint(QPainter& painter, const QRectF& area) const {
    const qreal w = area.width();
    const qreal h = area.height();
    // For an area at (10, 10) sized 200 by 100, at(0.5, 0.2) is the point (110, 30).
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * w, area.top() + y * h); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath topLeftBlob(at(0, 0));
    topLeftBlob.lineTo(at(0, 0.5));
    topLeftBlob.cubicTo(at(0.1, 0.45), at(0.15, 0.25), at(0.25, 0.2));
    topLeftBlob.cubicTo(at(0.3, 0.17), at(0.35, 0.05), at(0.4, 0));
    // Closing runs back along the top edge to the corner, so the blob sits flush with the tile's
    // border.
    topLeftBlob.closeSubpath();
    painter.fillPath(topLeftBlob, withOpacity(kPurpleAccent200, 0.25));

    // Starts at 0.35 of the width, before the first blob ends at 0.4, so the two colours mix in a
    // small overlap.
    QPainterPath topDrop(at(0.35, 0));
    topDrop.cubicTo(at(0.4, 0.08), at(0.45, 0.15), at(0.5, 0.2));
    topDrop.cubicTo(at(0.55, 0.25), at(0.6, 0.15), at(0.65, 0));
    topDrop.closeSubpath();
    painter.fillPath(topDrop, withOpacity(kTeal200, 0.25));

    QPainterPath bottomRightBlob(at(1, 1));
    bottomRightBlob.lineTo(at(1, 0.4));
    bottomRightBlob.cubicTo(at(0.9, 0.45), at(0.85, 0.6), at(0.75, 0.7));
    bottomRightBlob.cubicTo(at(0.7, 0.75), at(0.65, 0.85), at(0.6, 1));
    bottomRightBlob.closeSubpath();
    painter.fillPath(bottomRightBlob, withOpacity(kIndigoAccent200, 0.2));

    // Drawn from right to left along the bottom edge, rising to 0.6 of the height; it overlaps the
    // corner blob, which reaches from 0.6 to 1 of the width there.
    QPainterPath bottomDrop(at(0.85, 1));
    bottomDrop.cubicTo(at(0.82, 0.85), at(0.8, 0.7), at(0.77, 0.6));
    bottomDrop.cubicTo(at(0.75, 0.55), at(0.72, 0.75), at(0.7, 1));
    bottomDrop.closeSubpath();
    painter.fillPath(bottomDrop, withOpacity(kTeal200, 0.2));

    // Fills ignore the pen, so it is set only now. Its width of 1.5 does not grow with the tile,
    // unlike the curves.
    QPen stroke(withOpacity(color_, 0.15), 1.5);
    painter.setPen(stroke);
    // drawPath also fills with the current brush, which would turn these open curves into solid
    // shapes.
    painter.setBrush(Qt::NoBrush);
    QPainterPath topStroke(at(0.3, 0));
    topStroke.quadTo(at(0.4, 0.15), at(0.5, 0.18));
    painter.drawPath(topStroke);
    QPainterPath bottomStroke(at(0.65, 1));
    bottomStroke.quadTo(at(0.75, 0.75), at(0.85, 0.6));
    painter.drawPath(bottomStroke);

    painter.restore();
}

}  // namespace widgets
