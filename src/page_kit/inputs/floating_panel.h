#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace widgets {

class OutsideClickWatcher;

// A card that floats over the window under a control: the menu of a drop
// list, the suggestions of a field. It lines up with the control's start
// edge (the right one in a right-to-left control), never takes the keyboard
// from the control, and closes on a press outside itself and the control, on
// Escape, and when the control's window moves, resizes or hides. The card
// stays inside the window: it moves sideways to fit, and one that does not
// fit under the control opens above it when there is more room there.
class FloatingPanel final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        qreal radius = 10;
        qreal elevation = 8;
        bool gradient = false;  // a light white-to-grey diagonal, else white
        int inset = 4;          // between the card's edge and its content, above and below
    };

    FloatingPanel(QWidget* anchor, Look look);
    ~FloatingPanel() override;

    // The panel takes the content; a previous one is deleted.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    QWidget* anchor() const { return anchor_; }

    // Shows the card `width` wide and `height` high (less when the window
    // has less room), or moves it there when it is open.
    void open(int width, int height);
    void close();
    bool isOpen() const { return isVisible(); }
    bool opensAbove() const { return above_; }
    // The card on the screen, without the room of its shadow.
    QRect cardGeometry() const;

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int shadowRoom() const;

    QPointer<QWidget> anchor_;
    QPointer<QWidget> window_;
    Look look_;
    QWidget* content_ = nullptr;
    OutsideClickWatcher* outside_;
    bool above_ = false;
};

}  // namespace widgets
