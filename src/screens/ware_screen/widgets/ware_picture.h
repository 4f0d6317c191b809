#pragma once

#include <QPixmap>
#include <QRectF>
#include <optional>
#include <string>

class QPainter;

namespace ware {

// A ware's main picture as the tiles and panels draw it: read scaled once
// per path and size and kept in the pixmap cache, so painting a row never
// reads a file again.
class WarePicture {
public:
    // The picture cut to fill the size; none when the ware has no picture
    // or its file cannot be read.
    static std::optional<QPixmap> cover(const std::optional<std::string>& path, QSize size);
    // The picture in the rounded rect, or the placeholder of a ware without
    // one, or the crossed-out picture of a file that cannot be read.
    static void paint(QPainter& painter, const QRectF& rect, const std::optional<std::string>& path, qreal radius);
    static bool hasPath(const std::optional<std::string>& path) { return path && !path->empty(); }
};

}  // namespace ware
