/*
 * Paints a button's box from back to front, shadow, fill, tint, border and focus ring, and leaves
 * the painter's state as it found it.
 */
#include "button_face.h"

#include <QPainter>
#include <algorithm>

#include "common/widgets/soft_shadow.h"

namespace widgets {

void ButtonFace::paint(QPainter& painter, const QRectF& box) const {
    if (box.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A radius of 20 on a box 30 high becomes 15, which gives fully round ends.
    const qreal r = std::min(radius, box.height() / 2);
    if (elevation > 0) SoftShadow{QColor(0, 0, 0, 60), QPointF(0, elevation / 2), elevation}.paint(painter, box, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, r, r);
    if (tint.alpha() > 0) {
        painter.setBrush(tint);
        painter.drawRoundedRect(box, r, r);
    }
    if (border) {
        // A pen straddles its path, so the path moves in by half the border's width to keep the
        // outline inside the box.
        const qreal inset = borderWidth / 2;
        painter.setPen(QPen(*border, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), r - inset, r - inset);
    }
    if (focusRing) {
        painter.setPen(QPen(*focusRing, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = 2.5;
        // A box with small corners would otherwise get a negative radius here.
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), std::max<qreal>(0, r - inset),
                                std::max<qreal>(0, r - inset));
    }
    painter.restore();
}

}  // namespace widgets
