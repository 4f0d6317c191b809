#include "back_button.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>

#include "back_arrow.h"
#include "material_icon.h"

namespace widgets {

BackButton::BackButton(std::function<void()> onPressed, QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("back"));
    setAccessibleName(QStringLiteral("بازگشت"));
    setAutoRaise(true);
    setIconSize(QSize(24, 24));
    setCursor(Qt::PointingHandCursor);
    // Escape is the keyboard's way back: a page opens with the keyboard on
    // its first field, not on this button.
    setFocusPolicy(Qt::NoFocus);
    // Drawn on the app bar's gradient whatever the style would raise it with.
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    refreshArrow();
    connect(this, &QToolButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
}

void BackButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) refreshArrow();
    QToolButton::changeEvent(event);
}

void BackButton::paintEvent(QPaintEvent* event) {
    const bool hovered = underMouse() && rect().contains(mapFromGlobal(QCursor::pos()));
    if (isDown() || hovered) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, isDown() ? 64 : 36));
        painter.drawEllipse(QRectF(rect()));
    }
    QToolButton::paintEvent(event);
}

void BackButton::refreshArrow() { setIcon(materialIcon(backArrowName(layoutDirection()), Qt::white)); }

}  // namespace widgets
