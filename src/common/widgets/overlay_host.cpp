/*
 * Stacks modal cards and message bars over a window's content. openModal blurs a snapshot of what
 * is on screen, puts the card in a ModalLayer on top of layers_ and waits for its closing or
 * destroyed signal, which closeLayer answers by taking the layer out. layers_ runs from bottom to
 * top, so its back is the card that holds the keyboard. When a card or a bar comes or goes,
 * updateInputArea decides anew which part takes the pointer.
 */
#include "overlay_host.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "blur.h"
#include "modal_card.h"
#include "modal_layer.h"
#include "snack_bar.h"
#include "snack_bar_slot.h"

namespace widgets {

namespace {

constexpr qreal kBackdropSigma = 10;

// A QPointer, so a destroyed window reads as null and currentWindow() falls back to the active
// one.
QPointer<QWidget>& rootWindow() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

OverlayHost* OverlayHost::of(QWidget* widget) {
    if (!widget) return nullptr;
    QWidget* window = widget->window();
    if (auto* host = window->findChild<OverlayHost*>(QString(), Qt::FindDirectChildrenOnly)) return host;
    return new OverlayHost(window);
}

void OverlayHost::setRootWindow(QWidget* window) { rootWindow() = window; }

QWidget* OverlayHost::currentWindow() {
    if (rootWindow()) return rootWindow();
    return QApplication::activeWindow();
}

OverlayHost::OverlayHost(QWidget* window) : CoveringLayer(window), snackBars_(new SnackBarSlot(this)) {
    setObjectName(QStringLiteral("overlayHost"));
    hide();
    connect(snackBars_, &SnackBarSlot::areaChanged, this, &OverlayHost::updateInputArea);
}

// Whatever happens to the open cards while the window goes down is no
// longer the host's business.
OverlayHost::~OverlayHost() {
    // The child layers are deleted only after layers_ is gone, so closeLayer must not be reached
    // from then on.
    for (ModalLayer* layer : layers_) disconnect(layer->card(), nullptr, this, nullptr);
}

void OverlayHost::openModal(ModalCard* card) {
    // Taken before the new layer joins layers_, so it shows the cards below but not this one.
    const QImage backdrop = gaussianBlur(snapshot(layers_.size(), rect()), kBackdropSigma);
    auto* layer = new ModalLayer(card, this);
    layer->setBackdrop(backdrop);
    layers_.push_back(layer);
    connect(card, &ModalCard::closing, this, [this, layer] { closeLayer(layer); });
    // Covers a card deleted without closing; after a normal close the layer is no longer found and
    // nothing happens twice.
    connect(card, &QObject::destroyed, this, [this, layer] { closeLayer(layer); });
    layer->show();
    if (SnackBar* bar = snackBars_->current()) bar->raise();
    updateInputArea();
    layer->takeFocus();
}

ModalCard* OverlayHost::topModal() const { return layers_.empty() ? nullptr : layers_.back()->card(); }

void OverlayHost::closeLayer(ModalLayer* layer) {
    const auto found = std::find(layers_.begin(), layers_.end(), layer);
    if (found == layers_.end()) return;
    layers_.erase(found);
    layer->hide();
    updateInputArea();
    layer->restoreFocus();
    // Deferred because the closing signal comes from inside the card, which the layer owns and
    // which still has its callback to run.
    layer->deleteLater();
}

const QWidget* OverlayHost::keyboardArea() const { return layers_.back(); }

void OverlayHost::takeKeyboard() { layers_.back()->takeFocus(); }

QImage OverlayHost::blurredWindow(qreal sigma, const QRect& area) const {
    return gaussianBlur(snapshot(layers_.size(), area), sigma);
}

// Rendered piece by piece rather than grabbed, so nothing has to be hidden
// (and lose the keyboard) to leave the upper layers and the bars out.
QImage OverlayHost::snapshot(std::size_t layerCount, const QRect& area) const {
    QWidget* content = window();
    const qreal ratio = content->devicePixelRatioF();
    // In device pixels: a 400x300 area at ratio 1.5 takes a 600x450 image.
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    content->render(&painter, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    for (QObject* child : content->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == this || widget->isWindow() || !widget->isVisible()) continue;
        widget->render(&painter, widget->pos());
    }
    for (std::size_t i = 0; i < layerCount && i < layers_.size(); ++i)
        layers_[i]->render(&painter, pos() + layers_[i]->pos());
    return image;
}

// Each layer blurs the window as it looks with the layers below it.
void OverlayHost::refreshBackdrops() {
    backdropRefreshQueued_ = false;
    // Bottom up, since a layer's snapshot paints the layers below it with their fresh backdrops.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i]->setBackdrop(gaussianBlur(snapshot(i, rect()), kBackdropSigma));
}

void OverlayHost::updateInputArea() {
    SnackBar* bar = snackBars_->current();
    if (!layers_.empty()) {
        clearMask();
    } else if (bar) {
        // Only the bar's rectangle takes the pointer; elsewhere it falls through to the page.
        setMask(bar->geometry());
    }
    setVisible(!layers_.empty() || bar);
    raise();
}

void OverlayHost::coveredResized() {
    for (ModalLayer* layer : layers_) layer->setGeometry(rect());
    // Pages lay themselves out for the new size later in this turn.
    if (!layers_.empty() && !backdropRefreshQueued_) {
        backdropRefreshQueued_ = true;
        QTimer::singleShot(0, this, &OverlayHost::refreshBackdrops);
    }
}

}  // namespace widgets
