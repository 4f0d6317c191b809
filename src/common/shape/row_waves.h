#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace widgets {

// The wedge of a list row: from the bottom right corner up 20 % of the height
// on the right edge, curving down to the bottom edge at 30 % of the width.
QPainterPath rowWavePath(const QSizeF& size);

// Paints the two patches of a list row into `rect`, anchored at its bottom
// right corner and clipped to its rounded corners: a faint one of the row's
// width and `height`, and a strong one 0.7 of the window width wide and 0.7
// of `height` high. Rows in a delegate call this directly.
void paintRowWaves(QPainter& painter, const QRectF& rect, const QColor& color, qreal height, qreal windowWidth);

// A row container that lays its child over the two patches.
class BackgroundClipper : public QWidget {
public:
    BackgroundClipper(QWidget* child, const QColor& color, qreal height, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    qreal waveHeight() const { return height_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    qreal height_;
};

}  // namespace widgets
