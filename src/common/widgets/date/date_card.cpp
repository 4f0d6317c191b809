/*
 * Paints the shared card surface and derives tints from the brand colour; the painter's state is
 * restored afterwards.
 */
#include "date_card.h"

#include <QPainter>

#include "common/widgets/brand.h"
#include "common/widgets/soft_shadow.h"

namespace widgets::date_card {

void paint(QPainter& painter, const QRectF& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    SoftShadow{QColor(0x23, 0x38, 0x57, 38), QPointF(0, 2), 4}.paint(painter, card, kRadius);
    painter.setPen(QPen(QColor(0xE1, 0xE6, 0xEC), 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // card.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.restore();
}

QColor brandTint(qreal alpha) {
    QColor color = kBrandColor;
    color.setAlphaF(alpha);
    return color;
}

}  // namespace widgets::date_card
