#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace app::brand {

// The application's main colour and the two that follow it in the gradient.
inline const QColor kMain{0x37, 0x62, 0x81};
inline const QColor kTeal{0x43, 0x8F, 0x9F};
inline const QColor kNavy{0x23, 0x38, 0x57};

// The brand gradient across a rect: bottom left to top right, through the
// main colour, teal and navy.
QLinearGradient gradient(const QRectF& rect);

}  // namespace app::brand
