/*
 * Draws each icon with QPainter on a square of 24 logical units and packs three resolutions into
 * one QIcon. Shapes are given as fractions of that square, so draw knows nothing of the pixel
 * ratio.
 */
#include "drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace widgets {

namespace {

constexpr int kLogicalSize = 24;

QPen roundPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCross(QPainter& painter, const QRectF& box, const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void draw(QPainter& painter, DrawnIcon kind, const QColor& color) {
    const qreal s = kLogicalSize;
    switch (kind) {
    case DrawnIcon::close:
        // Starts at 0.28 and spans 0.44, which leaves 0.28 on the far side and so centres the
        // cross.
        drawCross(painter, QRectF(0.28 * s, 0.28 * s, 0.44 * s, 0.44 * s), roundPen(color, 0.1 * s));
        break;
    case DrawnIcon::squareClose: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(0.12 * s, 0.12 * s, 0.76 * s, 0.76 * s), 0.16 * s, 0.16 * s);
        drawCross(painter, QRectF(0.36 * s, 0.36 * s, 0.28 * s, 0.28 * s), roundPen(Qt::white, 0.085 * s));
        break;
    }
    case DrawnIcon::check: {
        QPainterPath tick({0.22 * s, 0.52 * s});
        tick.lineTo(0.42 * s, 0.71 * s);
        tick.lineTo(0.79 * s, 0.31 * s);
        painter.setPen(roundPen(color, 0.1 * s));
        // The painter still has its default empty brush here, so the open path is stroked and not
        // filled.
        painter.drawPath(tick);
        break;
    }
    }
}

QPixmap render(DrawnIcon kind, const QColor& color, qreal ratio) {
    QPixmap pixmap(QSize(kLogicalSize, kLogicalSize) * ratio);
    // Set before the painter opens: at ratio 2 the pixmap has 48 pixels a side, yet draw still
    // works in 24 units.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, kind, color);
    return pixmap;
}

}  // namespace

QIcon drawnIcon(DrawnIcon kind, const QColor& color) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0, 3.0}) icon.addPixmap(render(kind, color, ratio));
    return icon;
}

}  // namespace widgets
