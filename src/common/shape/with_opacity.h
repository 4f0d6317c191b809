#pragma once

#include <QColor>

namespace widgets {

// The colour with its alpha scaled by `opacity`.
inline QColor withOpacity(QColor color, qreal opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

}  // namespace widgets
