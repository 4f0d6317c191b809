/*
 * Styles a tool button as a circle through a style sheet and draws the focus ring on top, for
 * which focusInEvent keeps the reason the focus came, as paintEvent cannot ask for it.
 */
#include "round_icon_button.h"

#include <QFocusEvent>
#include <QPainter>

#include "common/widgets/material_icon.h"
#include "keyboard_focus.h"

namespace widgets {

namespace {

QString rgba(const QColor& color, qreal alpha) {
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

}  // namespace

RoundIconButton::RoundIconButton(const QString& icon, const QColor& color, int iconSize, QWidget* parent)
    : QToolButton(parent), color_(color) {
    // An icon of 24 gives a side of 40 and a corner radius of 20, half the side, which makes the
    // square a circle.
    const int side = iconSize + 16;
    setIconSize(QSize(iconSize, iconSize));
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: %1px; background: transparent; }"
                                 "QToolButton:hover { background: %2; }"
                                 "QToolButton:pressed { background: %3; }")
                      .arg(side / 2)
                      .arg(rgba(color, 0.12), rgba(color, 0.24)));
    setIconName(icon);
}

void RoundIconButton::setIconName(const QString& icon) {
    iconName_ = icon;
    setIcon(widgets::materialIcon(icon, color_));
}

void RoundIconButton::focusInEvent(QFocusEvent* event) {
    keyboardFocus_ = isKeyboardFocus(event->reason());
    QToolButton::focusInEvent(event);
}

void RoundIconButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!hasFocus() || !keyboardFocus_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = color_;
    ring.setAlphaF(0.6);
    painter.setPen(QPen(ring, 2));
    // The pen is 2 wide and straddles its path, so an inset of 1 keeps the ring from being cut at
    // the edge.
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace widgets
