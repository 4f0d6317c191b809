#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace widgets {

// The brand colour of buttons, bars and icons.
inline const QColor kBrandColor{0x37, 0x62, 0x81};

// The brand gradient over a rectangle: from its bottom left corner to its top
// right corner through 0xFF376281, 0xFF438F9F and 0xFF233857.
QLinearGradient brandGradient(const QRectF& rect);

}  // namespace widgets
