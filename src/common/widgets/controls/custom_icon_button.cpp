/*
 * Paints an icon with a tinted area behind it and an optional blurred shadow, and passes clicks to
 * the owner's callback. The paint routine trims the margin and then the padding to find the icon's
 * rectangle, and draws tint, shadow and icon in that order. The shadow image comes from a cache
 * held by the button, which is rebuilt when the icon, its size or the pixel density changes.
 */
#include "custom_icon_button.h"

#include <QImage>
#include <QPainter>

#include "button_face.h"
#include "common/widgets/blur.h"
#include "common/widgets/material_icon.h"
#include "control_colors.h"

namespace widgets {

namespace {

// The icon's own shadow: black, nudged down a little, blurred by 2.
constexpr QPointF kShadowOffset{0.2, 0.5};
constexpr qreal kShadowBlur = 2;

// Gives 5 pixels on each side, so the blur can spread without being cut at the image's edge.
constexpr int kShadowPad = 2 * static_cast<int>(kShadowBlur) + 1;  // room for the blur around the icon

QImage blurredShadow(const QString& icon, const QSizeF& iconSize, qreal dpr) {
    const QSizeF size = iconSize + QSizeF(2 * kShadowPad, 2 * kShadowPad);
    // A 24 pixel icon needs 34 with padding, which is 68 device pixels at a ratio of 2. Setting
    // the ratio on the image lets the painter below keep using logical coordinates.
    QImage shape((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(dpr);
    shape.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed to the blur.
        QPainter p(&shape);
        paintMaterialIcon(p, QRectF(QPointF(kShadowPad, kShadowPad), iconSize), icon, Qt::black);
    }
    return gaussianBlur(shape, kShadowBlur / 2);
}

}  // namespace

CustomIconButton::CustomIconButton(Params params, QWidget* parent) : QAbstractButton(parent), params_(std::move(params)) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (params_.onTap) params_.onTap();
    });
}

void CustomIconButton::setParams(Params params) {
    params_ = std::move(params);
    // Icon size and margin both feed the size hint, so new parameters can change the layout as
    // well as the look.
    updateGeometry();
    update();
}

// Holds one shadow at a time, and the returned reference shows the new image after a rebuild. The
// icon's colour is not part of the key, since the shadow is drawn in black.
const QImage& CustomIconButton::shadowFor(const QSizeF& iconSize, qreal dpr) {
    if (shadow_.icon != params_.icon || shadow_.size != iconSize || shadow_.dpr != dpr)
        shadow_ = {params_.icon, iconSize, dpr, blurredShadow(params_.icon, iconSize, dpr)};
    return shadow_.image;
}

QColor CustomIconButton::iconColor() const { return params_.color.value_or(kDeepPurple); }

QSize CustomIconButton::sizeHint() const {
    const int side = iconSide() + 2 * kPadding;
    const QMargins& m = params_.margin;
    return {side + m.left() + m.right(), side + m.top() + m.bottom()};
}

void CustomIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).marginsRemoved(QMarginsF(params_.margin));
    QColor tint = iconColor();
    tint.setAlpha(isDown() ? 46 : underMouse() || hasFocus() ? 22 : 0);
    ButtonFace{.fill = Qt::transparent, .tint = tint, .radius = params_.borderRadius}.paint(painter, area);
    const QRectF iconRect = area.marginsRemoved(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    // The shadow image is larger than the icon by its padding, so its corner moves back by that
    // much to line up before the small offset is added.
    if (params_.shadow)
        painter.drawImage(iconRect.topLeft() - QPointF(kShadowPad, kShadowPad) + kShadowOffset,
                          shadowFor(iconRect.size(), painter.device()->devicePixelRatioF()));
    QColor color = iconColor();
    if (!isEnabled()) color.setAlphaF(0.38f);
    paintMaterialIcon(painter, iconRect, params_.icon, color);
}

}  // namespace widgets
