#pragma once

#include <QString>

namespace widgets {

// The icon name of a back button's arrow: it points the way back, which in a
// right-to-left page is right.
inline QString backArrowName(Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back");
}

}  // namespace widgets
