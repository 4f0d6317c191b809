#include "back_button.h"

#include <QEvent>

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
    setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 16px; background: transparent; }"
                                 "QToolButton:hover { background: rgba(255, 255, 255, 36); }"
                                 "QToolButton:pressed { background: rgba(255, 255, 255, 64); }"));
    refreshArrow();
    connect(this, &QToolButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
}

void BackButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) refreshArrow();
    QToolButton::changeEvent(event);
}

void BackButton::refreshArrow() { setIcon(materialIcon(backArrowName(layoutDirection()), Qt::white)); }

}  // namespace widgets
