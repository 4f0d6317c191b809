#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

namespace widgets {

// The box of a painted button: a soft shadow as deep as its elevation, the
// fill, a tint over it (hover and press looks) and an optional outline.
struct ButtonFace {
    QBrush fill{};
    QColor tint = Qt::transparent;
    std::optional<QColor> border{};
    qreal borderWidth = 1;
    qreal radius = 0;  // no more than half the box's height is used
    qreal elevation = 0;
    std::optional<QColor> focusRing{};  // drawn inside the box while the button has the focus

    void paint(QPainter& painter, const QRectF& box) const;
};

}  // namespace widgets
