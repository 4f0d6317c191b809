/*
 * Places three colour stops along the rectangle's diagonal, so the middle colour falls at its
 * centre whatever its size.
 */
#include "brand.h"

namespace widgets {

QLinearGradient brandGradient(const QRectF& rect) {
    QLinearGradient gradient(rect.bottomLeft(), rect.topRight());
    gradient.setColorAt(0.0, QColor(0x37, 0x62, 0x81));
    gradient.setColorAt(0.5, QColor(0x43, 0x8F, 0x9F));
    gradient.setColorAt(1.0, QColor(0x23, 0x38, 0x57));
    return gradient;
}

}  // namespace widgets
