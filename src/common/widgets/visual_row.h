#pragma once

#include <QBoxLayout>

namespace widgets {

// Box layouts mirror themselves in right-to-left windows. A row whose order
// is fixed on screen (a close button at the top right, "بله" right of "خیر")
// sets its direction against the window's through this, again whenever the
// window's direction changes.
inline void setVisualOrder(QBoxLayout& row, QBoxLayout::Direction onScreen, Qt::LayoutDirection window) {
    const bool flip = window == Qt::RightToLeft;
    if (onScreen == QBoxLayout::LeftToRight) row.setDirection(flip ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    if (onScreen == QBoxLayout::RightToLeft) row.setDirection(flip ? QBoxLayout::LeftToRight : QBoxLayout::RightToLeft);
}

}  // namespace widgets
