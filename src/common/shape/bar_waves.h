#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace widgets {

// The band of a message bar: it hugs the left edge with corners rounded by
// 20, spans half the width along the top and narrows in a double curve to 40
// units at the bottom.
QPainterPath barWavePath(const QSizeF& size);

// Height of the two bands, whatever the bar's height.
inline constexpr qreal kBarWaveHeight = 50;

// Paints the two bands of a message bar into `rect`, anchored at its bottom
// left corner: one as wide as the window, one half as wide and stronger.
// The caller clips to the bar's own shape.
void paintBarWaves(QPainter& painter, const QRectF& rect, const QColor& color, qreal windowWidth);

// A bar container that lays its child over the two bands.
class BackgroundShape2 : public QWidget {
public:
    BackgroundShape2(QWidget* child, const QColor& color, QWidget* parent = nullptr);

    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace widgets
