/*
 * Places the gradient in the rect's own coordinates, so a rect elsewhere needs its own.
 */
#include "brand.h"

namespace app::brand {

QLinearGradient gradient(const QRectF& rect) {
    QLinearGradient g(rect.bottomLeft(), rect.topRight());
    g.setColorAt(0.0, kMain);
    g.setColorAt(0.5, kTeal);
    g.setColorAt(1.0, kNavy);
    return g;
}

}  // namespace app::brand
