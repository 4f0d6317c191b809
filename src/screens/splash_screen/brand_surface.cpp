/*
 * Paints a panel filled to its edges with the brand gradient, and for the decorated look lays
 * faint white discs and rings around two opposite corners.
 */
#include "brand_surface.h"

#include <QPainter>
#include <algorithm>

#include "app/theme/brand.h"

namespace splash {

namespace {

void decorate(QPainter& painter, const QRectF& area) {
    // The longer side sets the scale: on a 400 by 800 panel the top right disc has a radius of
    // 336.
    const qreal unit = std::max(area.width(), area.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 14));
    painter.drawEllipse(QPointF(area.right(), area.top()), unit * 0.42, unit * 0.42);
    painter.setBrush(QColor(255, 255, 255, 10));
    painter.drawEllipse(QPointF(area.left(), area.bottom()), unit * 0.34, unit * 0.34);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 22), 2));
    painter.drawEllipse(QPointF(area.right(), area.top()), unit * 0.56, unit * 0.56);
    painter.drawEllipse(QPointF(area.left(), area.bottom()), unit * 0.46, unit * 0.46);
}

}  // namespace

BrandSurface::BrandSurface(Look look, QWidget* parent) : QWidget(parent), look_(look) {
    // Tells Qt not to clear the background first, so paintEvent must go on covering the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BrandSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    painter.fillRect(area, app::brand::gradient(area));
    if (look_ == Look::decorated) decorate(painter, area);
}

}  // namespace splash
