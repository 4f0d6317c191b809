/*
 * Draws two wedges in the bottom right corner of a list row, a faint one under a strong one.
 * rowWavePath shapes the wedge at the origin, fillPatch shifts it so that its corner meets the
 * row's, and paintRowWaves sets the rounded clip and the sizes. BackgroundClipper repeats this at
 * each paint event beneath its child, while code without such a widget can call paintRowWaves
 * itself.
 */
#include "row_waves.h"

#include <QPainter>
#include <QVBoxLayout>

#include "with_opacity.h"

namespace widgets {

namespace {

constexpr qreal kWaveCornerRadius = 5;

// One patch of the given size, standing in the bottom right corner of `rect`.
void fillPatch(QPainter& painter, const QRectF& rect, const QSizeF& size, const QColor& color) {
    // A patch larger than the row gets an origin left of or above it, and the clip trims the
    // excess.
    const QPointF topLeft(rect.right() - size.width(), rect.bottom() - size.height());
    painter.fillPath(rowWavePath(size).translated(topLeft), color);
}

}  // namespace

QPainterPath rowWavePath(const QSizeF& size) {
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path({w, h});
    path.lineTo(w, 0.8 * h);
    // The control point lies above both ends, so the curve first climbs to about 0.73 h near 0.74
    // w and only then falls to the bottom edge.
    path.quadTo({0.6 * w, 0.6 * h}, {0.3 * w, h});
    path.closeSubpath();
    return path;
}

void paintRowWaves(QPainter& painter, const QRectF& rect, const QColor& color, qreal height, qreal windowWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, kWaveCornerRadius, kWaveCornerRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    fillPatch(painter, rect, {rect.width(), height}, withOpacity(color, 0.1));
    // In a window 1000 wide, a row 600 wide gets a patch of 700 that begins 100 to its left; the
    // wedge's tip, at 0.3 of 700, lands 110 inside the row.
    fillPatch(painter, rect, {0.7 * windowWidth, 0.7 * height}, withOpacity(color, 0.8));
    painter.restore();
}

BackgroundClipper::BackgroundClipper(QWidget* child, const QColor& color, qreal height, QWidget* parent)
    : QWidget(parent), color_(color), height_(height) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child) layout->addWidget(child);
}

void BackgroundClipper::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRowWaves(painter, rect(), color_, height_, window()->width());
}

}  // namespace widgets
