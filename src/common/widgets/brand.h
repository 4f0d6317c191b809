#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

#include "app/theme/brand.h"

namespace widgets {

// The brand colour of buttons, bars and icons: the theme's main colour.
inline const QColor& kBrandColor = app::brand::kMain;

// The brand gradient over a rectangle: from its bottom left corner to its top
// right corner through 0xFF376281, 0xFF438F9F and 0xFF233857.
inline QLinearGradient brandGradient(const QRectF& rect) { return app::brand::gradient(rect); }

}  // namespace widgets
