#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace widgets {

// The icon at the given size, every visible pixel in one colour.
QPixmap tintedPixmap(const QIcon& icon, const QSize& size, qreal devicePixelRatio, const QColor& color);

}  // namespace widgets
