/*
 * Draws two overlapping translucent bands along the bottom left of a bar. barWavePath builds the
 * outline at the origin, fillBand moves it into place, and paintBarWaves layers a wide and a
 * narrow band. BackgroundShape2 calls this from its paint event, and as Qt paints children after
 * their parent, the child appears on top.
 */
#include "bar_waves.h"

#include <QPainter>
#include <QVBoxLayout>

#include "with_opacity.h"

namespace widgets {

namespace {

void fillBand(QPainter& painter, const QRectF& rect, qreal width, const QColor& color) {
    // The offset is measured from the bottom, so in a bar 30 high the band starts 20 above the top
    // edge and the clip cuts that part off.
    const QPointF topLeft(rect.left(), rect.bottom() - kBarWaveHeight);
    painter.fillPath(barWavePath({width, kBarWaveHeight}).translated(topLeft), color);
}

}  // namespace

QPainterPath barWavePath(const QSizeF& size) {
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path({0, h + 20});
    path.lineTo(0, 20);
    path.quadTo({0, 0}, {20, 0});
    path.lineTo(0.5 * w, 0);
    // The two curves meet at (0.1 w, 0.5 h) and (0.1 w, 0.75 h), which makes the double bend on
    // the right side.
    path.quadTo({0.4 * w, 0.3 * h}, {0.1 * w, 0.5 * h});
    path.quadTo({0.32 * w, 0.39 * h}, {0.1 * w, 0.75 * h});
    path.quadTo({0.25 * w, 0.8 * h}, {40, h});
    path.lineTo(20, h);
    path.quadTo({0, h}, {0, h - 20});
    path.lineTo(0, 20);
    path.closeSubpath();
    return path;
}

void paintBarWaves(QPainter& painter, const QRectF& rect, const QColor& color, qreal windowWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip the caller has already set; replacing it would let the bands spill
    // outside the bar's shape.
    painter.setClipRect(rect, Qt::IntersectClip);
    fillBand(painter, rect, windowWidth, withOpacity(color, 0.5));
    // Over an opaque colour's first band at 0.5, this one at 0.7 brings the overlap to 1 - 0.5 *
    // 0.3 = 0.85.
    fillBand(painter, rect, windowWidth / 2, withOpacity(color, 0.7));
    painter.restore();
}

BackgroundShape2::BackgroundShape2(QWidget* child, const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

void BackgroundShape2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The width comes from the top-level window, not this widget, so a bar narrower than the
    // window shows only the left part of the wide band.
    paintBarWaves(painter, rect(), color_, window()->width());
}

}  // namespace widgets
