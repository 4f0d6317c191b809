/*
 * Draws small line icons from vector paths. glyphIcon wraps an engine in a QIcon, and at each
 * paint the engine builds the path, scales it to the shorter side of the target and strokes it in
 * its stored colour.
 */
#include "glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace widgets {
namespace {

// Each glyph is drawn on a 24 × 24 grid with round 2-wide strokes.
QPainterPath glyphPath(Glyph glyph) {
    QPainterPath path;
    switch (glyph) {
    case Glyph::list:
        for (const qreal y : {6.0, 12.0, 18.0}) {
            // A stroke only 0.5 long with round caps shows as a dot, the bullet before the line.
            path.moveTo(4, y);
            path.lineTo(4.5, y);
            path.moveTo(8.5, y);
            path.lineTo(20, y);
        }
        break;
    case Glyph::trash:
        path.moveTo(4, 6.5);
        path.lineTo(20, 6.5);
        path.moveTo(9.5, 6.5);
        path.lineTo(9.5, 4);
        path.lineTo(14.5, 4);
        path.lineTo(14.5, 6.5);
        path.moveTo(6, 6.5);
        path.lineTo(7, 19);
        path.quadTo(7.2, 20.5, 8.7, 20.5);
        path.lineTo(15.3, 20.5);
        path.quadTo(16.8, 20.5, 17, 19);
        path.lineTo(18, 6.5);
        path.moveTo(10.5, 10.5);
        path.lineTo(10.5, 16.5);
        path.moveTo(13.5, 10.5);
        path.lineTo(13.5, 16.5);
        break;
    }
    return path;
}

class GlyphEngine final : public QIconEngine {
public:
    GlyphEngine(Glyph glyph, QColor color) : glyph_(glyph), color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height());
        QColor color = color_;
        // Scales the colour's own alpha, so 0.5 becomes 0.2 and an already faint icon still looks
        // fainter when disabled.
        if (mode == QIcon::Disabled) color.setAlphaF(color.alphaF() * 0.4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center() - QPointF(side / 2, side / 2) + QPointF(0.5, 0.5));
        // One factor for both axes keeps the shape, and the pen grows with it: at 48 pixels the
        // 2-wide stroke covers 4.
        painter->scale(side / 24.0, side / 24.0);
        painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(glyphPath(glyph_));
        painter->restore();
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_, color_); }

private:
    Glyph glyph_;
    QColor color_;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon glyphIcon(Glyph glyph, const QColor& color) { return QIcon(new GlyphEngine(glyph, color)); }

}  // namespace widgets
