#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPixmap;

namespace widgets {

// Paints a look that a list paints alike for many rows (a card's shadow,
// rounded fill and border) from a picture drawn once by `draw` and kept in
// Qt's pixmap cache under `look` with its size and pixel ratio; the picture
// reaches `pad` pixels beyond `rect` on each side, room for a shadow. Only
// a raster painter that at most moves, with the look on whole pixels, takes
// the picture: a printer, a painter that scales or turns, or a look off the
// pixel grid gets `draw` straight, as sharp as it would be without a cache.
void paintCachedLook(QPainter& painter, const QRectF& rect, int pad, const QString& look,
                     const std::function<void(QPainter&, const QRectF&)>& draw);

// Keeps the picture of a look (a card, a shadow) in the pixmap cache under
// `key`, as paintCachedLook keeps its own, until dropCachedLooks.
void keepLook(const QString& key, const QPixmap& picture);

// Takes every look kept out of the pixmap cache: the looks of a page no
// longer shown, each drawn again at its next paint. Other pictures of the
// cache (icons, ware photos) stay.
void dropCachedLooks();

}  // namespace widgets
