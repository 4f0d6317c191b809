/*
 * Paints an icon above a message, centred as one block, and runs onTap on a left click. Both are
 * drawn by hand from params_ rather than held in child widgets, so a change of message needs a new
 * accessible name and a repaint.
 */
#include "empty_holder.h"

#include <QMouseEvent>
#include <QPainter>

#include "icon_tint.h"
#include "text_block.h"

namespace widgets {
namespace {

constexpr int kHolderGap = 8;
constexpr int kSidePadding = 16;

}  // namespace

EmptyHolder::EmptyHolder(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(params_.height);
    if (params_.onTap) setCursor(Qt::PointingHandCursor);
    setAccessibleName(params_.message);
}

void EmptyHolder::setMessage(const QString& message) {
    params_.message = message;
    setAccessibleName(message);
    update();
}

QColor EmptyHolder::color() const { return params_.color.value_or(QColor(0, 0, 0, 97)); }

QSize EmptyHolder::sizeHint() const { return {240, params_.height}; }

void EmptyHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    TextBlock::Style style;
    style.font = font();
    style.font.setPixelSize(params_.textSize);
    style.direction = layoutDirection();
    style.alignment = Qt::AlignHCenter;
    const TextBlock message(params_.message, style, width() - 2 * kSidePadding);
    // Without an icon both its side and the gap drop out, so the message alone is centred. With an
    // icon of 30, a message 14 high and a height of 300, the content is 30 + 8 + 14 = 52, the icon
    // starts at 124 and the text at 162.
    const qreal iconSide = params_.icon.isNull() ? 0 : params_.iconSize;
    const qreal content = iconSide + (iconSide > 0 ? kHolderGap : 0) + message.height();
    const qreal top = (height() - content) / 2;
    if (!params_.icon.isNull()) {
        const QRect iconRect((width() - params_.iconSize) / 2, int(top), params_.iconSize, params_.iconSize);
        painter.drawPixmap(iconRect, tintedPixmap(params_.icon, iconRect.size(), devicePixelRatioF(), color()));
    }
    message.draw(painter, QPointF(kSidePadding, top + iconSide + (iconSide > 0 ? kHolderGap : 0)), color());
}

void EmptyHolder::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, so the rect test lets the user cancel
    // by dragging off. An unused release is ignored and passes on to the parent.
    if (params_.onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        params_.onTap();
    else
        event->ignore();
}

}  // namespace widgets
