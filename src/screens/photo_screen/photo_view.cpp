/*
 * Shows one image in a graphics scene and turns wheel, pinch, touchpad and double-click input into
 * scale changes. Zooming and showing actual size clear fitted_ and go through setScale, which
 * clamps the scale, holds a chosen viewport point still and emits scaleChanged. fitToView sets
 * fitted_ again and writes the transform itself, and resizeEvent repeats it while that flag is
 * true. The scale has no field of its own: it is read back from the transform.
 */
#include "photo_view.h"

#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace photo {

namespace {

constexpr qreal kStep = 1.25;
constexpr qreal kWheelNotch = 120;
constexpr qreal kDeepestZoom = 8;

}  // namespace

PhotoView::PhotoView(QImage image, QWidget* parent)
    : QGraphicsView(parent), item_(new QGraphicsPixmapItem(QPixmap::fromImage(image))), imageSize_(image.size()) {
    setObjectName(QStringLiteral("photoView"));
    setScene(new QGraphicsScene(this));
    // The scene takes ownership of the item and the view owns the scene as its parent, so item_ is
    // not deleted by hand.
    scene()->addItem(item_);
    item_->setTransformationMode(Qt::SmoothTransformation);
    scene()->setSceneRect(item_->boundingRect());
    setBackgroundBrush(Qt::black);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The hidden scroll bars still hold the scroll position, and setScale moves the picture
    // through their values.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // setScale does its own anchoring, so the view must not shift the picture as well when the
    // transform changes.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setAlignment(Qt::AlignCenter);
    // Dragging the picture is the same gesture whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    // Grabbed on both widgets: a pinch sent to the viewport arrives in viewportEvent, one sent to
    // the view itself in event.
    viewport()->grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PinchGesture);
}

qreal PhotoView::scale() const { return transform().m11(); }

// The smaller ratio lets both sides fit: 2000x1000 pixels in an 800x600 viewport give min(0.4,
// 0.6) = 0.4. An empty image or viewport gives 1, so nothing is divided by zero and the scale
// never becomes zero.
qreal PhotoView::fitScale() const {
    if (imageSize_.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0) return 1;
    return std::min(qreal(viewport()->width()) / imageSize_.width(), qreal(viewport()->height()) / imageSize_.height());
}

qreal PhotoView::minimumScale() const { return std::min(fitScale(), qreal(1)) * 0.5; }

// A fit of 0.4 gives the limits 0.2 and 8, a fit of 6 gives 0.5 and 48. Fitted and actual size
// therefore both lie within the limits, and fitToView needs no clamp.
qreal PhotoView::maximumScale() const { return std::max(fitScale(), qreal(1)) * kDeepestZoom; }

void PhotoView::setScale(qreal scale, const QPointF& viewAnchor) {
    scale = std::clamp(scale, minimumScale(), maximumScale());
    // Must be mapped before setTransform, while the old scale still tells which picture point lies
    // under the anchor.
    const QPointF sceneAnchor = mapToScene(viewAnchor.toPoint());
    setTransform(QTransform::fromScale(scale, scale));
    // Keep the point under the anchor where it was.
    const QPointF moved = mapFromScene(sceneAnchor);
    // If the point went from x 200 to 250, the shift of 50 scrolls 50 further and brings it back
    // to 200.
    const QPointF shift = moved - viewAnchor;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(shift.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(shift.y())));
    emit scaleChanged(scale);
}

void PhotoView::zoomBy(qreal factor) {
    fitted_ = false;
    setScale(scale() * factor, QRectF(viewport()->rect()).center());
}

void PhotoView::zoomIn() { zoomBy(kStep); }

void PhotoView::zoomOut() { zoomBy(1 / kStep); }

void PhotoView::fitToView() {
    fitted_ = true;
    setTransform(QTransform::fromScale(fitScale(), fitScale()));
    centerOn(item_);
    emit scaleChanged(scale());
}

void PhotoView::showActualSize() {
    fitted_ = false;
    setScale(1, QRectF(viewport()->rect()).center());
}

void PhotoView::toggleFit() {
    // A zoom that happens to land on the fit scale counts as fitted, so the double click still
    // changes to actual size.
    if (!fitted_ && std::abs(scale() - fitScale()) > 1e-6) {
        fitToView();
    } else {
        showActualSize();
    }
}

void PhotoView::wheelEvent(QWheelEvent* event) {
    // One wheel step is 120 units, so a delta of 240 is two notches and zooms by 1.25 squared,
    // about 1.56. Smaller deltas give fractions of a step. A purely sideways turn has no y part
    // and goes to the base class.
    const qreal notches = event->angleDelta().y() / kWheelNotch;
    if (notches == 0) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    fitted_ = false;
    setScale(scale() * std::pow(kStep, notches), event->position());
    event->accept();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    toggleFit();
    event->accept();
}

void PhotoView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (fitted_) fitToView();
}

void PhotoView::pinch(QGestureEvent* event) {
    auto* gesture = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (!gesture) return;
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged) {
        fitted_ = false;
        // scaleFactor is the change since the previous pinch event, not since the start, so it
        // multiplies the current scale.
        setScale(scale() * gesture->scaleFactor(), viewport()->mapFromGlobal(gesture->centerPoint().toPoint()));
    }
    event->accept(gesture);
}

bool PhotoView::event(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        pinch(static_cast<QGestureEvent*>(event));
        return true;
    }
    return QGraphicsView::event(event);
}

// Touchpads report a pinch as a native zoom gesture instead.
bool PhotoView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        pinch(static_cast<QGestureEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            fitted_ = false;
            // The native value is an increment: 0.1 enlarges by 10 percent, a negative one
            // shrinks.
            setScale(scale() * (1 + gesture->value()), gesture->position());
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

}  // namespace photo
