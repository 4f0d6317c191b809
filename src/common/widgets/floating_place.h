#pragma once

#include <QStyle>
#include <QWidget>

namespace widgets {

// The property that marks a floating action button, which message bars
// keep clear of: the next click on it must reach it.
inline constexpr char kFloatingActionProperty[] = "floatingAction";

// Puts a page's floating button at the start side of its bottom edge (the
// right in a right-to-left page), `above` pixels higher for a bar below it,
// and over the page's other children.
inline void placeAtStartBottom(QWidget& button, int above = 0) {
    constexpr int kMargin = 16;
    const QWidget& page = *button.parentWidget();
    const QSize size = button.sizeHint();
    const QRect logical(QPoint(kMargin, page.height() - kMargin - size.height() - above), size);
    button.setGeometry(QStyle::visualRect(page.layoutDirection(), page.rect(), logical));
    button.raise();
}

}  // namespace widgets
