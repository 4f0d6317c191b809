#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace widgets {

// The busy mark of buttons and pages: a thin arc turning round, as long as
// the widget is visible.
class Spinner final : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int side, QColor color = Qt::white, qreal stroke = 1.5, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {side_, side_}; }
    // A button given another height resizes its spinner with it.
    void setSide(int side);
    // A button of another colour draws its spinner in its own ink.
    void setColor(const QColor& color);
    // Places the spinner in the middle of a button's box.
    void centreIn(const QRect& box);

    // Draws the arc at `angle` degrees into `rect`; buttons that paint
    // themselves share it.
    static void paintArc(QPainter& painter, const QRectF& rect, int angle, const QColor& color, qreal stroke);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int side_;
    QColor color_;
    qreal stroke_;
    int angle_ = 0;
    QVariantAnimation* turn_;
};

}  // namespace widgets
