#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

namespace app {

// The card look shared by the bill and book-account editors: rounded corners,
// a soft shadow below and a silver sheen running corner to corner.
struct BoxDecoration {
    qreal cornerRadius;
    QColor shadowColor;
    QPointF shadowOffset;
    qreal shadowBlur;
    qreal shadowSpread;
    QLinearGradient gradient;  // in the box's own coordinates (0 to 1 on each side)
};

// Made at first use and shared.
const BoxDecoration& boxDecoration();

}  // namespace app
