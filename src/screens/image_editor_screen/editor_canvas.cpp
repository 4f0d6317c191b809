/*
 * Shows the picture with the uncommitted layers and frames over it, and passes pointer input on to
 * the current input handler. The scene is measured in full-resolution picture pixels:
 * showPicture() stretches a possibly reduced image to that size, and fitToView() zooms the view so
 * that it all fits. The overlay item draws layers, selection and crop frame in the same units, so
 * they need no conversion of their own. Mouse handlers turn a left-button gesture into press, drag
 * and release calls in picture positions.
 */
#include "editor_canvas.h"

#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "editor_theme.h"
#include "layer_painter.h"

namespace image_editor {

namespace {

// Left free on each side, in viewport pixels.
constexpr int kFitMargin = 16;

}  // namespace

// The uncommitted layers, the chosen layer's frame and the crop frame, over
// the picture.
class CanvasOverlay final : public QGraphicsItem {
public:
    QRectF boundingRect() const override { return bounds_; }

    void setBounds(const QRectF& bounds) {
        // Has to be called before bounds_ changes, so that the scene can update its index while
        // the old rectangle is still reported.
        prepareGeometryChange();
        bounds_ = bounds;
    }
    void setLayers(std::vector<Operation> layers) {
        layers_ = std::move(layers);
        update();
    }
    void setSelection(const QRectF& frame) {
        selection_ = frame;
        update();
    }
    void setCropFrame(const QRectF& frame) {
        crop_ = frame;
        update();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        // Cuts off layers that run past the picture's edge. The clip is lifted again before the
        // frames, which may reach slightly outside.
        painter->setClipRect(bounds_);
        for (const Operation& layer : layers_) paintLayer(*painter, layer);
        painter->restore();
        // Frames keep their on-screen width at any zoom.
        const qreal pixel = 1 / painter->worldTransform().m11();
        // `pixel` is the length of one screen pixel in picture units: at a zoom of 0.25 it is 4,
        // so a pen of 1.5 * pixel is 6 units wide and shows as 1.5.
        if (!selection_.isEmpty()) paintSelection(*painter, pixel);
        if (!crop_.isEmpty()) paintCrop(*painter, pixel);
    }

private:
    void paintSelection(QPainter& painter, qreal pixel) const {
        QPen pen(Qt::white, 1.5 * pixel, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Drawn 4 screen pixels outside the layer's frame, so the dashes do not cover its edge.
        painter.drawRect(selection_.adjusted(-4 * pixel, -4 * pixel, 4 * pixel, 4 * pixel));
    }

    void paintCrop(QPainter& painter, qreal pixel) const {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        // A QPainterPath fills by the odd-even rule unless told otherwise, so the inner rectangle
        // becomes a hole and only the part outside the crop is darkened.
        QPainterPath outside;
        outside.addRect(bounds_);
        outside.addRect(crop_);
        painter.fillPath(outside, QColor(0, 0, 0, 150));
        painter.setPen(QPen(QColor(255, 255, 255, 110), pixel));
        // Two lines each way split the frame in thirds: at a width of 300 they stand 100 and 200
        // from the left.
        for (int i = 1; i < 3; ++i) {
            const qreal x = crop_.left() + crop_.width() * i / 3;
            const qreal y = crop_.top() + crop_.height() * i / 3;
            painter.drawLine(QPointF(x, crop_.top()), QPointF(x, crop_.bottom()));
            painter.drawLine(QPointF(crop_.left(), y), QPointF(crop_.right(), y));
        }
        painter.setPen(QPen(Qt::white, 1.5 * pixel));
        painter.drawRect(crop_);
        // Corner brackets: where the frame is taken to resize it.
        const qreal arm = std::min({22 * pixel, crop_.width() / 2, crop_.height() / 2});
        // The arms were capped at half of each side, so brackets from neighbouring corners do not
        // overlap in a small frame.
        painter.setPen(QPen(editorTones().primary, 4 * pixel, Qt::SolidLine, Qt::SquareCap));
        for (const QPointF& corner : {crop_.topLeft(), crop_.topRight(), crop_.bottomLeft(), crop_.bottomRight()}) {
            // Makes the arm point inwards. The exact comparison works because the corners are
            // taken from the same rectangle.
            const qreal dx = corner.x() == crop_.left() ? arm : -arm;
            const qreal dy = corner.y() == crop_.top() ? arm : -arm;
            painter.drawLine(corner, corner + QPointF(dx, 0));
            painter.drawLine(corner, corner + QPointF(0, dy));
        }
        painter.restore();
    }

    QRectF bounds_;
    std::vector<Operation> layers_;
    QRectF selection_;
    QRectF crop_;
};

EditorCanvas::EditorCanvas(QWidget* parent) : QGraphicsView(parent) {
    setObjectName(QStringLiteral("editorCanvas"));
    // The picture is never mirrored, whatever the reading direction.
    setLayoutDirection(Qt::LeftToRight);
    setScene(new QGraphicsScene(this));
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(editorTones().canvas);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Changing the zoom then moves nothing by itself; fitToView() does the centring.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    // Added before the overlay: items with equal z values stack in the order they were added, so
    // the overlay ends up on top.
    picture_ = scene()->addPixmap(QPixmap());
    picture_->setTransformationMode(Qt::SmoothTransformation);
    // Every pointer move repaints the whole view; the picture keeps its
    // scaled face until it or the zoom changes instead of being smoothly
    // scaled again under each stroke.
    picture_->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    overlay_ = new CanvasOverlay;
    // The scene owns both items from here on; picture_ and overlay_ are plain pointers into it.
    scene()->addItem(overlay_);
}

void EditorCanvas::showPicture(const QImage& image, const QSizeF& fullSize) {
    picture_->setPixmap(QPixmap::fromImage(image));
    // A preview 1000 pixels wide for a picture of 4000 gives 4, so one unit of the scene is one
    // full-resolution pixel. The ratio of the widths serves both axes; an empty image takes 1 to
    // avoid dividing by zero.
    const qreal scale = image.isNull() || image.width() == 0 ? 1 : fullSize.width() / image.width();
    picture_->setTransform(QTransform::fromScale(scale, scale));
    const QRectF bounds(QPointF(), fullSize);
    overlay_->setBounds(bounds);
    scene()->setSceneRect(bounds);
    fitToView();
}

void EditorCanvas::setLayers(std::vector<Operation> layers) { overlay_->setLayers(std::move(layers)); }

void EditorCanvas::setSelection(const QRectF& frame) { overlay_->setSelection(frame); }

void EditorCanvas::setCropFrame(const QRectF& frame) { overlay_->setCropFrame(frame); }

void EditorCanvas::setPlaceholder(const QString& text) {
    placeholder_ = text;
    // The text is painted by drawForeground() and belongs to no scene item, so the viewport itself
    // must be asked to repaint.
    viewport()->update();
}

void EditorCanvas::fitToView() {
    const QRectF bounds = sceneRect();
    const QRectF room = QRectF(viewport()->rect()).adjusted(kFitMargin, kFitMargin, -kFitMargin, -kFitMargin);
    // Without a picture, or in a view no larger than its margins, there is nothing to fit, and
    // going on could divide by zero.
    if (bounds.isEmpty() || room.isEmpty()) return;
    // The tighter axis decides: 4000 x 3000 in a room of 800 x 600 gives 0.2. There is no upper
    // limit, so a small picture is enlarged to fill the room.
    const qreal zoom = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    setTransform(QTransform::fromScale(zoom, zoom));
    centerOn(bounds.center());
}

void EditorCanvas::resizeEvent(QResizeEvent* event) {
    // The base class goes first so that the fit works on a view that has already handled its new
    // size.
    QGraphicsView::resizeEvent(event);
    fitToView();
}

void EditorCanvas::mousePressEvent(QMouseEvent* event) {
    if (!input_ || event->button() != Qt::LeftButton) return;
    // Marks a gesture begun on the canvas; moves and releases without it are ignored, as are
    // presses of other buttons.
    dragging_ = true;
    input_->press(toPicture(event->position().toPoint()));
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (input_ && dragging_) input_->drag(toPicture(event->position().toPoint()));
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!input_ || !dragging_ || event->button() != Qt::LeftButton) return;
    // Cleared before the handler is called, so the gesture is already over if release() leads back
    // into the canvas.
    dragging_ = false;
    input_->release(toPicture(event->position().toPoint()));
}

void EditorCanvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one usual wheel notch. The integer division drops remainders: 240 gives
    // 2, while anything short of 120 gives 0 and is not passed on.
    const int notches = event->angleDelta().y() / 120;
    if (input_ && notches != 0) input_->wheel(toPicture(event->position().toPoint()), notches);
}

void EditorCanvas::drawForeground(QPainter* painter, const QRectF&) {
    if (placeholder_.isEmpty()) return;
    painter->save();
    // Drops the zoom and scroll of the view, so the text is laid out in viewport pixels, centred
    // and at the same size whatever the picture. The restore below gives the painter back as it
    // came.
    painter->resetTransform();
    painter->setPen(editorTones().onSurfaceVariant);
    painter->drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
    painter->restore();
}

}  // namespace image_editor
