#include "paint_kit.h"

#include <QPainterPath>
#include <algorithm>

namespace paint_kit {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
}

QLinearGradient brandGradient(const QRectF& rect) {
    QLinearGradient gradient(rect.bottomLeft(), rect.topRight());
    gradient.setColorAt(0.0, kBrand);
    gradient.setColorAt(0.5, kTeal);
    gradient.setColorAt(1.0, kNavy);
    return gradient;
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

QImage cropToContent(const QImage& image, int padding) {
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
    const QRect content = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-padding, -padding, padding, padding);
    return image.copy(content.intersected(image.rect()));
}

}  // namespace paint_kit
