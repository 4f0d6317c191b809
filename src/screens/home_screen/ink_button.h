#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPointF>
#include <QVariantAnimation>

class QPainterPath;

namespace home {

// A card that answers a tap with ink: a circle that spreads from where it
// was pressed and fades once it is let go. Enter and Space press it too.
class InkButton : public QAbstractButton {
    Q_OBJECT
public:
    // `reach` is the radius the ink spreads to; `ink` its colour at full strength.
    InkButton(qreal reach, const QColor& ink, QWidget* parent = nullptr);

    // The card whose list the wide window's panel shows is marked as chosen.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }

protected:
    // Paints the ink inside `clip`; the card calls it over its picture.
    void paintInk(QPainter& painter, const QPainterPath& clip) const;
    // Whether the card has the keyboard because the keyboard brought it there.
    bool showsFocusRing() const { return hasFocus() && keyboardFocus_; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    qreal reach_;
    QColor ink_;
    QPointF centre_;
    qreal spread_ = 0;  // 0 to 1
    qreal strength_ = 0;
    bool keyboardFocus_ = false;
    bool chosen_ = false;
    QVariantAnimation spreading_;
    QVariantAnimation fading_;
};

}  // namespace home
