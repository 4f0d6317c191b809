/*
 * Draws a raised button with an icon and a label, and reports its clicks to the owner's callback.
 * The constructor and setParams both go through apply, which refreshes text, tooltip and font
 * before asking for a new layout. The size hint adds room for the shadow around the visible face,
 * and the painting takes the same room off again, so the two must change together.
 */
#include "custom_float_action_button.h"

#include <QPainter>

#include "button_content.h"
#include "button_face.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kLabelSize = 17;
constexpr int kFabRadius = 15;
constexpr int kFabIconGap = 8;
constexpr int kStartPadding = 12;  // before the icon
constexpr int kEndPadding = 20;    // after the label
constexpr qreal kFabElevation = 4;
constexpr qreal kHoverElevation = 6;
// The shadow needs room below and around the button.
constexpr int kShadowRoom = 6;

}  // namespace

CustomFloatActionButton::CustomFloatActionButton(Params params, QWidget* parent)
    : QAbstractButton(parent), params_(std::move(params)) {
    setAttribute(Qt::WA_Hover);
    setProperty(kFloatingActionProperty, true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Layouts hold the button at its size hint, so a longer label widens it only after
    // updateGeometry in apply.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a button without an action has to be checked
        // here.
        if (params_.onPressed) params_.onPressed();
    });
    apply();
}

void CustomFloatActionButton::setParams(Params params) {
    params_ = std::move(params);
    apply();
}

void CustomFloatActionButton::apply() {
    setText(params_.label);
    setToolTip(widgets::plainToolTip(params_.tooltip));
    QFont f = font();
    f.setPixelSize(kLabelSize);
    f.setWeight(QFont::Medium);
    setFont(f);
    // Comes after setFont because the hint measures the label in the new font.
    updateGeometry();
    update();
}

QString CustomFloatActionButton::icon() const {
    return params_.icon.isEmpty() ? QStringLiteral("add") : params_.icon;
}

QSize CustomFloatActionButton::sizeHint() const {
    const ButtonContent content{.label = params_.label, .icon = icon(), .font = font(),
                                .iconSize = params_.iconSize, .gap = kFabIconGap};
    // The widget is 62 pixels high for a visible face of 50.
    return {content.naturalWidth() + kStartPadding + kEndPadding + 2 * kShadowRoom, kHeight + 2 * kShadowRoom};
}

void CustomFloatActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face sits 2 pixels above the middle, leaving 4 above and 8 below, because the shadow
    // needs more room underneath. Its height stays 62 - 4 - 8 = 50.
    const QRectF box = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom - 2, -kShadowRoom, -kShadowRoom - 2);
    const bool hovered = underMouse();
    const QColor tint = isDown() ? QColor(255, 255, 255, 46) : hovered ? QColor(255, 255, 255, 20) : Qt::transparent;
    ButtonFace{.fill = params_.backgroundColor,
               .tint = tint,
               .border = hasFocus() ? params_.foregroundColor : kTealAccent,
               .radius = kFabRadius,
               .elevation = hovered ? kHoverElevation : kFabElevation}
        .paint(painter, box);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The paddings follow the reading direction: right to left, the icon's side is the right one,
    // so 12 goes there and 20 to the left.
    const QRectF inner = box.adjusted(rtl ? kEndPadding : kStartPadding, 0, rtl ? -kStartPadding : -kEndPadding, 0);
    ButtonContent{.label = params_.label,
                  .icon = icon(),
                  .font = font(),
                  .textColor = params_.foregroundColor,
                  .iconColor = params_.iconColor,
                  .iconSize = params_.iconSize,
                  .gap = kFabIconGap,
                  .iconLeads = true,
                  .direction = layoutDirection()}
        .paint(painter, inner);
}

}  // namespace widgets
