/*
 * Recolours an icon: SourceIn takes the fill's colour but weights it by the pixmap's alpha, so
 * soft edges stay soft.
 */
#include "icon_tint.h"

#include <QPainter>

namespace widgets {

QPixmap tintedPixmap(const QIcon& icon, const QSize& size, qreal devicePixelRatio, const QColor& color) {
    QPixmap pixmap = icon.pixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

}  // namespace widgets
