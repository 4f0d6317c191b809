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
