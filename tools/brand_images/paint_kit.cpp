/*
 * Builds the shapes that the pictures share out of plain QPainter calls: rounded fills, layered
 * shadows, cards and small emblems. A caller makes a canvas, opens a painter on it and passes that
 * to prepare before drawing, because coin and parcel draw with whatever pen is set and would
 * otherwise be outlined. Those two also leave their last brush behind, while fillRounded, sparkle
 * and avatar put the painter's state back.
 */
#include "paint_kit.h"

#include <QPainterPath>
#include <algorithm>

namespace paint_kit {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the canvas is transparent only after this fill.
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void softShadow(QPainter& painter, const QRectF& rect, qreal radius, qreal depth) {
    const int layers = 14;
    // Goes from the widest, faintest layer to the narrowest, so the overlaps darken towards the
    // rect. At depth 18 the first layer spreads 18 at opacity 0.01, the last about 1.3 at 0.088.
    // The spread is smaller above and larger below, which with the drop of 6.3 puts the shadow
    // mostly under the rect.
    for (int i = layers; i > 0; --i) {
        const qreal spread = depth * i / layers;
        QColor shade = kNavy;
        shade.setAlphaF(0.012 * (layers - i + 1) / 2.0 + 0.004);
        fillRounded(painter, rect.adjusted(-spread, -spread * 0.4, spread, spread * 1.2).translated(0, depth * 0.35),
                    radius + spread, shade);
    }
}

void card(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    softShadow(painter, rect, radius);
    fillRounded(painter, rect, radius, brush);
}

void textLine(QPainter& painter, qreal x, qreal y, qreal width, qreal height, const QColor& color) {
    fillRounded(painter, QRectF(x, y, width, height), height / 2, color);
}

void sparkle(QPainter& painter, QPointF centre, qreal size, const QColor& color) {
    QPainterPath path;
    // The control points lie close to the centre, 0.066 of the size away on each axis, so each
    // curve bends inwards and leaves thin points.
    const qreal waist = size * 0.22;
    path.moveTo(centre.x(), centre.y() - size);
    path.quadTo(centre.x() + waist * 0.3, centre.y() - waist * 0.3, centre.x() + size, centre.y());
    path.quadTo(centre.x() + waist * 0.3, centre.y() + waist * 0.3, centre.x(), centre.y() + size);
    path.quadTo(centre.x() - waist * 0.3, centre.y() + waist * 0.3, centre.x() - size, centre.y());
    path.quadTo(centre.x() - waist * 0.3, centre.y() - waist * 0.3, centre.x(), centre.y() - size);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    painter.restore();
}

QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(alpha);
    return color;
}

void coin(QPainter& p, QPointF centre, qreal radius) {
    p.setBrush(kAmber.darker(118));
    p.drawEllipse(centre + QPointF(0, radius * 0.14), radius, radius);
    p.setBrush(kAmber);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(kAmber.lighter(118));
    p.drawEllipse(centre, radius * 0.7, radius * 0.7);
    p.setBrush(kAmber.darker(112));
    fillRounded(p, QRectF(centre.x() - radius * 0.09, centre.y() - radius * 0.38, radius * 0.18, radius * 0.76),
                radius * 0.09, kAmber.darker(112));
}

void avatar(QPainter& p, QPointF centre, qreal radius, const QColor& ground) {
    p.save();
    QPainterPath clip;
    clip.addEllipse(centre, radius, radius);
    // Cuts off the shoulders, which reach below the circle: at radius 30 their ellipse ends 38.4
    // under the centre. This replaces a clip the caller has set, and the restore at the end brings
    // that one back.
    p.setClipPath(clip);
    p.setBrush(ground);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(kWhite);
    p.drawEllipse(centre + QPointF(0, -radius * 0.18), radius * 0.34, radius * 0.34);
    p.drawEllipse(centre + QPointF(0, radius * 0.78), radius * 0.66, radius * 0.5);
    p.restore();
}

void parcel(QPainter& p, QPointF centre, qreal size) {
    const qreal h = size / 2;
    // The three faces meet at the centre and share their edges, so they must be changed together.
    // The outline is as wide and as high as size.
    QPolygonF top{centre + QPointF(0, -h), centre + QPointF(h, -h / 2), centre, centre + QPointF(-h, -h / 2)};
    QPolygonF left{centre + QPointF(-h, -h / 2), centre, centre + QPointF(0, h), centre + QPointF(-h, h / 2)};
    QPolygonF right{centre, centre + QPointF(h, -h / 2), centre + QPointF(h, h / 2), centre + QPointF(0, h)};
    p.setBrush(kTeal.lighter(125));
    p.drawPolygon(top);
    p.setBrush(kTeal);
    p.drawPolygon(left);
    p.setBrush(kTeal.darker(120));
    p.drawPolygon(right);
    p.setBrush(withAlpha(kWhite, 0.8));
    p.drawPolygon(QPolygonF{centre + QPointF(-h * 0.55, -h * 0.72), centre + QPointF(-h * 0.35, -h * 0.82),
                            centre + QPointF(h * 0.55, -h * 0.37), centre + QPointF(h * 0.35, -h * 0.27)});
}

QImage cropToContent(const QImage& image, int padding) {
    // Starts with the bounds inside out, so the first visible pixel sets all four. If right is
    // still -1 after the scan, nothing was visible and the image is returned uncropped. The scan
    // reads 32-bit pixels, so the image needs such a format.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return image;
    // Both corners are inclusive: content in columns 3 to 5 with padding 1 gives columns 2 to 6.
    // The intersection stops the padding at the image's edge, since copy would fill the area
    // beyond it with new transparent pixels.
    const QRect content = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-padding, -padding, padding, padding);
    return image.copy(content.intersected(image.rect()));
}

}  // namespace paint_kit
