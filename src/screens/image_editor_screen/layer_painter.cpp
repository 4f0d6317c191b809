/*
 * Draws strokes, texts and stickers with a painter that the caller has set up in picture
 * coordinates. paintLayer picks the function for the kind of operation, and each of those saves
 * and restores the painter, so layers can follow one another without leaking pens, fonts or hints.
 * Texts and stickers are placed by textBounds and stickerBounds, which callers can also use to
 * learn where a layer lies.
 */
#include "layer_painter.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/theme/font_faces.h"
#include "emoji_set.h"

namespace image_editor {

namespace {

// AlignAbsolute keeps left meaning left in a right-to-left layout, where Qt would otherwise mirror
// it.
constexpr int kTextFlags = Qt::AlignAbsolute | Qt::AlignTop;

// The list must not be empty. With points A, B, C and D the path curves from A to the middle of B
// and C with B as control, then to the middle of C and D with C as control, and ends with a
// straight piece to D. Two points give a plain line.
QPainterPath freehandPath(const std::vector<QPointF>& points) {
    // Through the midpoints, with the points as control points: a smooth
    // line without the corners of a plain polyline.
    QPainterPath path(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
    if (points.size() > 1) path.lineTo(points.back());
    return path;
}

// For a width of 6 from (0,0) to (100,0) the head is 6 * 3 + 8 = 26 long. Its base lies at x = 74
// with corners 14.3 to either side, and the shaft ends at x = 87, inside the head, so that its
// round cap does not show beyond the tip.
void paintArrow(QPainter& painter, const QPointF& from, const QPointF& to, qreal width) {
    const QLineF line(from, to);
    const qreal length = line.length();
    // Guards the division below; an arrow without length draws nothing.
    if (length <= 0) return;
    // A short arrow is all head: at a length of 10 the base falls on the starting point instead of
    // behind it.
    const qreal head = std::min(width * 3 + 8, length);
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    painter.drawLine(from, to - unit * (head * 0.5));
    QPainterPath tip(to);
    tip.lineTo(base + normal * (head * 0.55));
    tip.lineTo(base - normal * (head * 0.55));
    tip.closeSubpath();
    painter.save();
    painter.setBrush(painter.pen().color());
    QPen outline = painter.pen();
    outline.setWidthF(std::max<qreal>(1, width / 2));
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawPath(tip);
    painter.restore();
}

QSizeF textBlockSize(const TextLayer& text) {
    const QFontMetricsF metrics(textFont(text.pixelSize));
    // The huge rectangle leaves the text room, so lines break only where the text itself does.
    // Alignment does not matter here, as only the size is used.
    return metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), kTextFlags | Qt::AlignLeft, text.text).size();
}

}  // namespace

QFont textFont(qreal pixelSize) {
    QFont font = app::FontFaces::font(QStringLiteral("vazirmatn"), 12);
    font.setWeight(QFont::DemiBold);
    // Qt needs a pixel size above zero, so a size that rounds to 0 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

void paintStroke(QPainter& painter, const Stroke& stroke) {
    if (stroke.points.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dashes are measured in pen widths. At a width of 6 they are 9 long with gaps of 18, and the
    // round caps add 3 at each end, so they look like 15 and 12.
    if (stroke.shape == StrokeShape::dashedLine) pen.setDashPattern({1.5, 3});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF first = stroke.points.front();
    const QPointF last = stroke.points.back();
    switch (stroke.shape) {
        case StrokeShape::freehand:
            // A path through a single point has no segment to stroke, so the point is drawn
            // directly.
            if (stroke.points.size() == 1)
                painter.drawPoint(first);
            else
                painter.drawPath(freehandPath(stroke.points));
            break;
        case StrokeShape::line:
        case StrokeShape::dashedLine: painter.drawLine(first, last); break;
        case StrokeShape::arrow: paintArrow(painter, first, last, stroke.width); break;
        // A drag up or to the left gives a negative size: from (50,40) to (10,10) normalizes to a
        // 40 by 30 rectangle at (10,10).
        case StrokeShape::rectangle: painter.drawRect(QRectF(first, last).normalized()); break;
        case StrokeShape::circle: painter.drawEllipse(QRectF(first, last).normalized()); break;
    }
    painter.restore();
}

QRectF textBounds(const TextLayer& text) {
    QRectF bounds(QPointF(), textBlockSize(text));
    bounds.moveCenter(text.centre);
    return bounds;
}

void paintText(QPainter& painter, const TextLayer& text) {
    if (text.text.trimmed().isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont(text.pixelSize));
    const QRectF bounds = textBounds(text);
    const int flags = kTextFlags | int(text.alignment & Qt::AlignHorizontal_Mask);
    // A soft shade under the letters keeps light text readable on a light picture.
    QColor shade(0, 0, 0, text.colour.lightness() > 128 ? 110 : 40);
    painter.setPen(shade);
    // The shade goes first so that the letters cover it. It is shifted down by a 24th of the size
    // but at least 1: a size of 48 shifts it by 2, a size of 12 by 1.
    painter.drawText(bounds.translated(0, std::max<qreal>(1, text.pixelSize / 24)), flags, text.text);
    painter.setPen(text.colour);
    painter.drawText(bounds, flags, text.text);
    painter.restore();
}

QRectF stickerBounds(const Sticker& sticker) {
    return QRectF(sticker.centre - QPointF(sticker.size, sticker.size) / 2, QSizeF(sticker.size, sticker.size));
}

void paintSticker(QPainter& painter, const Sticker& sticker) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The glyph is set at 80 percent of the sticker's square, 32 for a size of 40, which leaves a
    // margin around it.
    painter.setFont(emojiFont(sticker.size * 0.8));
    if (hasEmojiFace()) {
        painter.drawText(stickerBounds(sticker), Qt::AlignCenter, sticker.emoji);
    } else {
        // A plain glyph takes the pen: white over a soft shade reads on any picture.
        painter.setPen(QColor(0, 0, 0, 110));
        painter.drawText(stickerBounds(sticker).translated(0, sticker.size / 30), Qt::AlignCenter, sticker.emoji);
        painter.setPen(Qt::white);
        painter.drawText(stickerBounds(sticker), Qt::AlignCenter, sticker.emoji);
    }
    painter.restore();
}

// On false the painter has not been touched, and the caller has to handle the operation itself.
bool paintLayer(QPainter& painter, const Operation& operation) {
    if (const auto* stroke = std::get_if<Stroke>(&operation))
        paintStroke(painter, *stroke);
    else if (const auto* text = std::get_if<TextLayer>(&operation))
        paintText(painter, *text);
    else if (const auto* sticker = std::get_if<Sticker>(&operation))
        paintSticker(painter, *sticker);
    else
        return false;
    return true;
}

}  // namespace image_editor
