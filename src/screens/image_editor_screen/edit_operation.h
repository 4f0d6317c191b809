#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

#include "colour_filter.h"

namespace image_editor {

// Every position and length below is in pixels of the picture as it is when
// the operation applies, at full resolution: after the operations before it.

enum class StrokeShape { freehand, arrow, line, rectangle, circle, dashedLine };

// A drawing of the paint tool. Freehand follows all its points; the other
// shapes use the first and the last (the corners of a rectangle or of the
// box a circle fills; the ends of a line, the head of an arrow at the last).
struct Stroke {
    StrokeShape shape = StrokeShape::freehand;
    QColor colour = Qt::white;
    qreal width = 4;
    std::vector<QPointF> points{};
};

// A block of text centred on `centre`, its lines aligned within the block.
struct TextLayer {
    QString text{};
    QColor colour = Qt::white;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QPointF centre{};
    qreal pixelSize = 48;
};

// An emoji centred on `centre`, `size` pixels high.
struct Sticker {
    QString emoji{};
    QPointF centre{};
    qreal size = 96;
};

// Quarter turns clockwise, then mirroring, then the crop. The crop is in the
// turned and mirrored picture; an empty one keeps it whole.
struct Transform {
    int quarterTurns = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    QRectF crop{};

    bool isIdentity() const { return quarterTurns % 4 == 0 && !flipHorizontal && !flipVertical && crop.isEmpty(); }
};

struct Filter {
    ColourFilter filter = ColourFilter::none;
};

struct Adjustment {
    ColourAdjustment values;
};

// A blur of the whole picture; `strength` from 0 to 1.
struct Blur {
    qreal strength = 0;
};

using Operation = std::variant<Stroke, TextLayer, Sticker, Transform, Filter, Adjustment, Blur>;

}  // namespace image_editor
