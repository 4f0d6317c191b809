#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace widgets {

// A layer over the whole of one widget (a page, or a window for the overlay
// host): it follows that widget's size and stays above its other children,
// and while it holds the keyboard, focus that strays onto the covered widget
// comes back and a page's own Escape shortcut does not fire under it. The
// guided tour, the side bar's drawer and the overlay host stand on it.
class CoveringLayer : public QWidget {
    Q_OBJECT
public:
    explicit CoveringLayer(QWidget* covered);
    ~CoveringLayer() override;

    QWidget* covered() const { return covered_; }

protected:
    // Shows the layer over the covered widget and gives it the keyboard,
    // remembering who had it.
    void cover();
    // Hides the layer and hands the keyboard back.
    void uncover();

    // Whether the keyboard is kept inside now; while shown, unless told otherwise.
    virtual bool holdsKeyboard() const { return isVisible(); }
    // Where the keyboard may go while it is held: the layer and its children,
    // unless told otherwise.
    virtual const QWidget* keyboardArea() const { return this; }
    // Brings the keyboard back into the area.
    virtual void takeKeyboard() { setFocus(Qt::PopupFocusReason); }
    // The covered widget took a new size, which the layer has followed.
    virtual void coveredResized() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepKeyboard(QWidget* focused);

    QWidget* covered_;
    QPointer<QWidget> previousFocus_;
};

// The widgets inside `container` that Tab reaches, in Tab's order.
QList<QWidget*> tabChainWithin(const QWidget* container);
// Moves the keyboard to the next (or previous) widget of that chain, round
// from the last to the first. False, and nothing moved, when Tab reaches
// nothing inside.
bool cycleFocusWithin(const QWidget* container, bool next);

}  // namespace widgets
