/*
 * Paints one clickable row by hand: a rounded band, an icon at the reading start, a title and an
 * optional dot at the other end. The parts are measured from nested rectangles, the box inside the
 * widget and the content inside the box, so the painting and dotRect() agree. Left and right are
 * chosen from the layout direction, as the painter does not mirror by itself. Mouse, Space and
 * Enter all end in clicked(), which runs the onTap callback.
 */
#include "bar_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/widgets/brand.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/controls/keyboard_focus.h"
#include "common/widgets/controls/control_colors.h"

namespace side_bar {

namespace {

constexpr int kSideMargin = 8;
constexpr int kTopMargin = 1;
constexpr int kBoxHeight = 42;
constexpr qreal kRadius = 5;
constexpr qreal kInset = 10;  // the band's side padding and the button's own
constexpr qreal kGap = 5;
constexpr int kTitleSize = 15;
const QColor kRed(0xF4, 0x43, 0x36);

// The brand gradient with every colour at the given opacity.
QLinearGradient fadedBrandGradient(const QRectF& rect, qreal opacity) {
    QLinearGradient gradient = widgets::brandGradient(rect);
    QGradientStops stops = gradient.stops();
    // The alpha is replaced, not multiplied, so a stop that was already see-through gets the same
    // opacity as the others.
    for (auto& stop : stops) stop.second.setAlphaF(opacity);
    gradient.setStops(stops);
    return gradient;
}

}  // namespace

BarButton::BarButton(Params params, QWidget* parent) : QAbstractButton(parent), params_(std::move(params)) {
    setText(params_.title);
    setAccessibleName(params_.title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the button when the pointer enters or leaves, which the tint chosen by
    // underMouse() depends on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Calling an empty std::function throws, so only a callback that is set gets connected.
    if (params_.onTap) connect(this, &QAbstractButton::clicked, this, [this] { params_.onTap(); });
}

// The height comes to 42 + 2 * 1 = 44 and is kept by the fixed vertical policy; the width of 200
// is a minimum that a layout may stretch.
QSize BarButton::sizeHint() const { return {200, kBoxHeight + 2 * kTopMargin}; }

QRectF BarButton::boxRect() const {
    return QRectF(rect()).adjusted(kSideMargin, kTopMargin, -kSideMargin, -kTopMargin);
}

QRectF BarButton::contentRect() const { return boxRect().adjusted(kInset, 0, -kInset, 0); }

// In a button 200 wide the content runs from 18 to 182, so the dot starts at x = 182 - 15 = 167,
// or at 18 when the layout is right to left.
QRectF BarButton::dotRect() const {
    const QRectF content = contentRect();
    const qreal y = content.center().y() - kDotSize / 2.0;
    const qreal x = layoutDirection() == Qt::RightToLeft ? content.left() : content.right() - kDotSize;
    return {x, y, qreal(kDotSize), qreal(kDotSize)};
}

void BarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    // The black ground goes under the gradient, which is only 70 % opaque; without it the band
    // would show what lies behind the button.
    painter.fillPath(shape, Qt::black);
    painter.fillPath(shape, fadedBrandGradient(box, 0.7));
    if (isDown())
        painter.fillPath(shape, QColor(255, 255, 255, 46));
    else if (underMouse())
        painter.fillPath(shape, QColor(255, 255, 255, 20));
    if (hasFocus() && keyboardFocus_) {
        painter.setPen(QPen(widgets::kTealAccent, 1.5));
        painter.drawPath(shape);
    }

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF content = contentRect();
    const qreal side = iconSize();
    const QRectF iconRect(rtl ? content.right() - side : content.left(), content.center().y() - side / 2, side, side);
    widgets::paintMaterialIcon(painter, iconRect, params_.icon, widgets::kTealAccent);

    QFont font = this->font();
    font.setPixelSize(kTitleSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const qreal dotRoom = params_.badge ? kDotSize + kGap : 0;
    // The title gets what the icon and the dot leave over: of a content width of 164, an icon of
    // 24 leaves 164 - 29 = 135, and a badge takes 20 more, leaving 115.
    QRectF textRect = content.adjusted(rtl ? dotRoom : side + kGap, 0, rtl ? -(side + kGap) : -dotRoom, 0);
    const QString title = QFontMetricsF(font).elidedText(params_.title, Qt::ElideRight, textRect.width());
    // AlignAbsolute stops Qt from swapping left and right in a right-to-left layout; the side has
    // already been chosen here.
    painter.drawText(textRect, Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), title);

    if (params_.badge) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRed);
        painter.drawEllipse(dotRect());
    }
}

void BarButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void BarButton::focusInEvent(QFocusEvent* event) {
    // The reason is known only during this event, so it is kept for paintEvent(), which draws the
    // ring for keyboard focus alone.
    keyboardFocus_ = widgets::isKeyboardFocus(event->reason());
    QAbstractButton::focusInEvent(event);
}

}  // namespace side_bar
