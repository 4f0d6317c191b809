#pragma once

#include <QImage>
#include <vector>

#include "covering_layer.h"

namespace widgets {

class ModalCard;
class ModalLayer;
class SnackBarSlot;

// A transparent layer over the whole content of one window, kept above the
// window's other children and sized with it. It holds the window's open cards
// (dialogs, alerts, panels), each over a blurred copy of what lies behind it,
// and the window's message bars. Without a card it lets the pointer through
// everywhere but on a bar; with one, the window behind takes no input.
class OverlayHost final : public CoveringLayer {
    Q_OBJECT
public:
    // The host of `widget`'s window, made on first use; none for none.
    static OverlayHost* of(QWidget* widget);

    // The window that shows what is opened without a context: the one given
    // here (the application's root window), else the active window.
    static void setRootWindow(QWidget* window);
    static QWidget* currentWindow();

    // Shows the card above the ones already open; the host owns it from now.
    void openModal(ModalCard* card);
    ModalCard* topModal() const;
    int modalCount() const { return int(layers_.size()); }

    SnackBarSlot& snackBars() const { return *snackBars_; }

    // A blurred copy of `area` of the window as it looks under the bars: the
    // window's content and the open cards.
    QImage blurredWindow(qreal sigma, const QRect& area) const;

protected:
    // The keyboard stays on the top card while one is open.
    bool holdsKeyboard() const override { return !layers_.empty(); }
    const QWidget* keyboardArea() const override;
    void takeKeyboard() override;
    void coveredResized() override;

private:
    explicit OverlayHost(QWidget* window);
    ~OverlayHost() override;

    // The window's content with the first `layerCount` cards over it.
    QImage snapshot(std::size_t layerCount, const QRect& area) const;

    void closeLayer(ModalLayer* layer);
    void refreshBackdrops();
    void updateInputArea();

    std::vector<ModalLayer*> layers_;
    SnackBarSlot* snackBars_;
    bool backdropRefreshQueued_ = false;
};

}  // namespace widgets
