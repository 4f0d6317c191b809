/*
 * Lays out a child inside margin, border and padding, then paints the frame first and the child
 * over it. All measuring happens in lay; the paint function it returns only moves the finished
 * frame and content to the place it is given.
 */
#include "box_block.h"

namespace printing {

BoxBlock::BoxBlock(BlockPtr child, BoxStyle style, QString tag)
    : child_(std::move(child)), style_(std::move(style)), tag_(std::move(tag)) {}

Laid BoxBlock::lay(qreal width) const {
    const QMarginsF& m = style_.margin;
    const QMarginsF& p = style_.padding;
    // A width of 100 with margins of 5 and padding of 10 on both sides leaves 70. Zero is the
    // floor, so the child never gets a negative width.
    const qreal inner = std::max<qreal>(0, width - m.left() - m.right() - p.left() - p.right());
    Laid content = child_->lay(inner);
    const qreal boxHeight = std::max(style_.minHeight, content.size.height() + p.top() + p.bottom());
    // Height added by minHeight is split evenly above and below: content 20 high, padding 5 and 5,
    // minimum 50 gives (50 - 20 - 10) / 2 + 5 = 15.
    const qreal contentTop = (boxHeight - content.size.height() - p.top() - p.bottom()) / 2 + p.top();
    const QRectF frame(m.left(), m.top(), width - m.left() - m.right(), boxHeight);
    return {QSizeF(width, boxHeight + m.top() + m.bottom()),
            [content = std::move(content), frame, contentTop, style = style_](QPainter& painter, const QPointF& at) {
                const QRectF rect = frame.translated(at);
                if (style.background.style() != Qt::NoBrush || style.border.style() != Qt::NoPen) {
                    painter.save();
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.setPen(style.border);
                    painter.setBrush(style.background);
                    // A pen draws half its width on each side of the line, so the rectangle
                    // shrinks by that half to keep the border within the frame.
                    const qreal inset = style.border.style() == Qt::NoPen ? 0 : style.border.widthF() / 2;
                    const QRectF drawn = rect.adjusted(inset, inset, -inset, -inset);
                    if (style.radius > 0) painter.drawRoundedRect(drawn, style.radius, style.radius);
                    else painter.drawRect(drawn);
                    painter.restore();
                }
                if (content.paint)
                    content.paint(painter, rect.topLeft() + QPointF(style.padding.left(), contentTop));
            },
            tag_};
}

// Adds back exactly what lay takes off, so a box laid at this width gives its child its natural
// width.
qreal BoxBlock::naturalWidth() const {
    const QMarginsF& m = style_.margin;
    const QMarginsF& p = style_.padding;
    return child_->naturalWidth() + m.left() + m.right() + p.left() + p.right();
}

BlockPtr box(BlockPtr child, const BoxStyle& style, const QString& tag) {
    return std::make_shared<BoxBlock>(std::move(child), style, tag);
}

}  // namespace printing
