/*
 * Lays the child out with a little room at its top start corner and paints a dot there, which the
 * child, painted later, partly covers.
 */
#include "over_cage.h"

#include <QPainter>
#include <QVBoxLayout>

namespace widgets {
namespace {

constexpr int kPeek = 4;  // how far the dot shows beyond the child

}  // namespace

OverCage::OverCage(QWidget* child, bool badge, QWidget* parent) : QWidget(parent), badge_(badge) {
    auto* layout = new QVBoxLayout(this);
    // Kept even with the badge off, so switching it needs a repaint but no new layout.
    layout->setContentsMargins(kPeek, kPeek, 0, 0);  // start and top; mirrored right to left
    if (child) layout->addWidget(child);
}

void OverCage::setBadge(bool badge) {
    badge_ = badge;
    update();
}

QRectF OverCage::dotRect() const {
    const qreal side = 2 * kDotRadius;
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - side : 0;
    return {x, 0, side, side};
}

void OverCage::paintEvent(QPaintEvent*) {
    if (!badge_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xF4, 0x43, 0x36));
    // Half the 1.5 pen width, so the white ring stays inside dotRect().
    painter.drawEllipse(dotRect().adjusted(0.75, 0.75, -0.75, -0.75));
}

}  // namespace widgets
