#pragma once

#include <QGraphicsView>
#include <QImage>
#include <vector>

#include "edit_operation.h"

class QGraphicsPixmapItem;

namespace image_editor {

class CanvasOverlay;

// What a tool does with the pointer on the canvas, in picture coordinates.
class CanvasInput {
public:
    virtual ~CanvasInput() = default;
    virtual void press(const QPointF& point) = 0;
    virtual void drag(const QPointF& point) = 0;
    virtual void release(const QPointF& point) = 0;
    // One notch is 1 or -1.
    virtual void wheel(const QPointF& point, int notches) {}
};

// The picture, fitted whole into the view and centred, with the layers a
// tool has not committed yet drawn over it. Scene coordinates are the
// picture's own full-resolution pixels, whatever size the shown copy has.
class EditorCanvas final : public QGraphicsView {
    Q_OBJECT
public:
    explicit EditorCanvas(QWidget* parent = nullptr);

    // Shows `image`, a copy of a picture of `fullSize` at any scale.
    void showPicture(const QImage& image, const QSizeF& fullSize);
    QSizeF pictureSize() const { return sceneRect().size(); }

    // Drawn over the picture, in picture coordinates.
    void setLayers(std::vector<Operation> layers);
    // A dashed frame around the chosen layer; an empty rect for none.
    void setSelection(const QRectF& frame);
    // The crop frame: the picture outside it dimmed; an empty rect for none.
    void setCropFrame(const QRectF& frame);
    // A line shown in place of a picture that could not be opened.
    void setPlaceholder(const QString& text);

    void setInput(CanvasInput* input) { input_ = input; }
    // Screen pixels per picture pixel.
    qreal zoom() const { return transform().m11(); }
    QPointF toPicture(const QPoint& viewPoint) const { return mapToScene(viewPoint); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void fitToView();

    QGraphicsPixmapItem* picture_;
    CanvasOverlay* overlay_;
    QString placeholder_;
    CanvasInput* input_ = nullptr;
    bool dragging_ = false;
};

}  // namespace image_editor
