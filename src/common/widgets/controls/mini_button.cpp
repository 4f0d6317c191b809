/*
 * Paints a flat icon button by hand and passes a click on to the callback in its parameters; with
 * an empty callback a click does nothing.
 */
#include "mini_button.h"

#include <QPainter>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"

namespace widgets {

MiniButton::MiniButton(Params params, QWidget* parent) : QAbstractButton(parent), params_(std::move(params)) {
    // With hover on, Qt repaints as the pointer enters and leaves, which the tint in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kSize);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onPressed) params_.onPressed();
    });
}

void MiniButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled() && (underMouse() || isDown())) {
        QColor tint = kBrandColor;
        tint.setAlpha(isDown() ? 46 : 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 6, 6);
    }
    QColor color = kBrandColor;
    if (!isEnabled()) color.setAlphaF(0.38f);
    // The icon is centred: 18 in 40 by 20 puts it at (11, 1).
    const QRectF icon(QPointF((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0), QSizeF(kIconSize, kIconSize));
    paintMaterialIcon(painter, icon, params_.icon, color);
}

}  // namespace widgets
