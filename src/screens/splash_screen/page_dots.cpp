/*
 * Draws a row of page dots with the current one lengthened, and turns a mouse release on a dot
 * into pageRequested. Painting and hit testing share dotRect, so they agree in both reading
 * directions. A click does not move the mark; that takes a call to setCurrent.
 */
#include "page_dots.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/theme/brand.h"

namespace splash {

namespace {

constexpr qreal kDot = 8;
constexpr qreal kCurrentLength = 26;
constexpr qreal kGap = 8;
const QColor kIdle(0xC9, 0xD8, 0xE3);

}  // namespace

PageDots::PageDots(int count, QWidget* parent) : QWidget(parent), count_(count) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void PageDots::setCurrent(int index) {
    current_ = index;
    update();
}

QSize PageDots::sizeHint() const {
    // Four dots need 26 + 3 * 16 + 2 = 76 by 24 pixels.
    return QSize(int(kCurrentLength + (count_ - 1) * (kDot + kGap)) + 2, int(kDot) + 16);
}

QRectF PageDots::dotRect(int index) const {
    // Laid out in reading order: from the right in a right-to-left page.
    qreal x = 1;
    // With dot 1 current, dot 2 starts at 1 + 16 + 34 = 51.
    for (int i = 0; i < index; ++i) x += (i == current_ ? kCurrentLength : kDot) + kGap;
    const qreal length = index == current_ ? kCurrentLength : kDot;
    QRectF dot(x, (height() - kDot) / 2, length, kDot);
    // Mirrors the dot: in a width of 76, one spanning 1 to 27 moves to 49 to 75.
    if (layoutDirection() == Qt::RightToLeft) dot.moveLeft(width() - dot.right());
    return dot;
}

void PageDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count_; ++i) {
        painter.setBrush(i == current_ ? app::brand::kMain : kIdle);
        painter.drawRoundedRect(dotRect(i), kDot / 2, kDot / 2);
    }
}

void PageDots::mouseReleaseEvent(QMouseEvent* event) {
    // Each area grows by half a gap sideways, so neighbours meet without dead space.
    for (int i = 0; i < count_; ++i)
        if (dotRect(i).adjusted(-kGap / 2, -8, kGap / 2, 8).contains(event->position())) emit pageRequested(i);
}

}  // namespace splash
