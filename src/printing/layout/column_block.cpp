/*
 * Stacks blocks vertically, either as one piece with remembered offsets or as the separate slices
 * its children produce. Both ways ask place for each child's width and left offset, so a child
 * sits the same horizontally in either.
 */
#include "column_block.h"

namespace printing {

namespace {

// Wraps the paint function to draw further right; a zero shift or a piece without one is returned
// unchanged.
Laid shifted(Laid laid, qreal dx) {
    if (dx != 0 && laid.paint)
        laid.paint = [paint = std::move(laid.paint), dx](QPainter& painter, const QPointF& at) {
            paint(painter, at + QPointF(dx, 0));
        };
    return laid;
}

}  // namespace

ColumnBlock::ColumnBlock(std::vector<BlockPtr> children, ChildAlign align)
    : children_(std::move(children)), align_(align) {}

// In a column 200 wide, a child naturally 80 wide gets offset 60 when centred and 120 when
// right-aligned. A child wider than the column is held to 200 with offset 0.
std::pair<qreal, qreal> ColumnBlock::place(const Block& child, qreal width) const {
    if (align_ == ChildAlign::stretch) return {width, 0};
    const qreal w = std::min(width, child.naturalWidth());
    return {w, align_ == ChildAlign::center ? (width - w) / 2 : width - w};
}

Laid ColumnBlock::lay(qreal width) const {
    std::vector<std::pair<Laid, QPointF>> parts;
    qreal y = 0;
    for (const BlockPtr& child : children_) {
        const auto [w, dx] = place(*child, width);
        Laid laid = child->lay(w);
        const qreal h = laid.size.height();
        parts.emplace_back(std::move(laid), QPointF(dx, y));
        y += h;
    }
    return {QSizeF(width, y),
            [parts = std::move(parts)](QPainter& painter, const QPointF& at) {
                for (const auto& [laid, offset] : parts)
                    if (laid.paint) laid.paint(painter, at + offset);
            },
            {}};
}

void ColumnBlock::flow(qreal width, std::vector<Slice>& out) const {
    for (const BlockPtr& child : children_) {
        const auto [w, dx] = place(*child, width);
        // The list may already hold slices of earlier blocks, so only those this child appends are
        // shifted.
        const size_t first = out.size();
        child->flow(w, out);
        for (size_t i = first; i < out.size(); ++i) out[i].laid = shifted(std::move(out[i].laid), dx);
    }
}

qreal ColumnBlock::naturalWidth() const {
    qreal widest = 0;
    for (const BlockPtr& child : children_) widest = std::max(widest, child->naturalWidth());
    return widest;
}

BlockPtr column(std::vector<BlockPtr> children, ChildAlign align) {
    return std::make_shared<ColumnBlock>(std::move(children), align);
}

}  // namespace printing
