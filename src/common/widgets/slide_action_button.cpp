/*
 * Draws a button as a rounded coloured block with an icon above one line of white text, the two
 * centred together. QAbstractButton keeps the text, icon and pressed state and turns clicks and
 * keys into signals; the enter and leave handlers record hovering and ask for a repaint.
 * paintEvent() reads that state afresh on each call.
 */
#include "slide_action_button.h"

#include <QPainter>
#include <QPainterPath>

#include "tile_card.h"

namespace widgets {
namespace {

constexpr int kSlideIconSize = 22;
constexpr int kSlideLabelPixels = 12;
constexpr int kSpacing = 4;

}  // namespace

SlideActionButton::SlideActionButton(const QString& label, const QIcon& icon, const QColor& background,
                                     QWidget* parent)
    : QAbstractButton(parent), background_(background) {
    setText(label);
    setIcon(icon);
    setIconSize(QSize(kSlideIconSize, kSlideIconSize));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
}

QSize SlideActionButton::sizeHint() const { return {72, 64}; }

void SlideActionButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SlideActionButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SlideActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = background_;
    if (isDown())
        fill = fill.darker(115);
    else if (hovered_)
        fill = fill.lighter(108);
    // Half a pixel in on each side, so the smoothed edge is not clipped by the widget.
    const QRectF block = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(block, TileCard::kRadius, TileCard::kRadius);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        // The ring's radius shrinks by the same 3 pixels as its inset, which keeps its corners
        // parallel to the block's.
        painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
        painter.drawRoundedRect(block.adjusted(3, 3, -3, -3), TileCard::kRadius - 3, TileCard::kRadius - 3);
    }

    QFont label = font();
    label.setPixelSize(kSlideLabelPixels);
    label.setWeight(QFont::DemiBold);
    const QFontMetrics metrics(label);
    const int contentHeight = kSlideIconSize + kSpacing + metrics.height();
    // With a text height of 15 in the hinted height of 64: 22 + 4 + 15 = 41, so the icon starts at
    // 11 and the text at 37.
    const int top = (height() - contentHeight) / 2;
    const QRect iconRect((width() - kSlideIconSize) / 2, top, kSlideIconSize, kSlideIconSize);
    icon().paint(&painter, iconRect);
    painter.setFont(label);
    painter.setPen(Qt::white);
    const QRect textRect(2, top + kSlideIconSize + kSpacing, width() - 4, metrics.height());
    painter.drawText(textRect, Qt::AlignCenter, metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

}  // namespace widgets
