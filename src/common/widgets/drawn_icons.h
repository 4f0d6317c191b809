#pragma once

#include <QColor>
#include <QIcon>

namespace widgets {

// The few icons the overlays need, drawn rather than shipped so that they
// are crisp at any scale and take any colour.
enum class DrawnIcon {
    close,        // a cross with rounded ends
    squareClose,  // a white cross on a filled rounded square
    check,        // a tick with rounded ends
};

QIcon drawnIcon(DrawnIcon kind, const QColor& color);

}  // namespace widgets
