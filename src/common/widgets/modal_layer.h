#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace widgets {

class ModalCard;

// One open card over the window: a dimmed, blurred copy of what was behind it
// when it opened, and the card centred on it. The layer keeps the keyboard
// inside the card and closes a dismissible card on a tap outside or Escape.
class ModalLayer final : public QWidget {
    Q_OBJECT
public:
    ModalLayer(ModalCard* card, QWidget* host);

    ModalCard* card() const { return card_; }
    void setBackdrop(const QImage& blurredWindow);
    QRect cardGeometry() const;

    // Gives the keyboard to the card's chosen widget, else to the layer, from
    // where Tab enters the card.
    void takeFocus();
    // Hands the keyboard back to whoever had it before the card opened.
    void restoreFocus();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void placeCard();

    ModalCard* card_;
    QImage backdrop_;
    QPointer<QWidget> previousFocus_;
};

}  // namespace widgets
