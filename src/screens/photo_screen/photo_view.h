#pragma once

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;
class QGestureEvent;

namespace photo {

// One picture shown large on black, to be zoomed and moved: the wheel, a
// pinch, zoomIn/zoomOut and a double click (fit ⇄ actual pixels) zoom, a
// drag moves. It opens fitted to the view and stays fitted through resizes
// until the user zooms.
class PhotoView final : public QGraphicsView {
    Q_OBJECT
public:
    explicit PhotoView(QImage image, QWidget* parent = nullptr);

    // The shown size of one picture pixel.
    qreal scale() const;
    // The scale at which the whole picture fills the view.
    qreal fitScale() const;
    bool isFitted() const { return fitted_; }
    qreal minimumScale() const;
    qreal maximumScale() const;

    // Multiplies the scale by `factor` (kept within the limits) about the
    // view's centre.
    void zoomBy(qreal factor);
    void zoomIn();
    void zoomOut();
    void fitToView();
    void showActualSize();
    // The double click: back to fitted from any zoom, else actual pixels.
    void toggleFit();

signals:
    void scaleChanged(qreal scale);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setScale(qreal scale, const QPointF& viewAnchor);
    void pinch(QGestureEvent* event);

    QGraphicsPixmapItem* item_;
    QSize imageSize_;
    bool fitted_ = true;
};

}  // namespace photo
