/*
 * Gives the plain pieces of a page their layout. Blocks with something to draw return painting
 * functions that hold copies of what they need, while empty room and a null image return a size
 * with no painting function. The heading leaves layout to the block it wraps and only marks the
 * last slice that block adds.
 */
#include "simple_blocks.h"

namespace printing {

Laid SpaceBlock::lay(qreal width) const { return {QSizeF(width, height_), {}, {}}; }

Laid RuleBlock::lay(qreal width) const {
    // With a height of 16 and a thickness of 1, the line covers 7.5 to 8.5 below the top.
    const qreal y = height_ / 2;
    return {QSizeF(width, height_),
            [=, color = color_, thickness = thickness_](QPainter& painter, const QPointF& at) {
                painter.fillRect(QRectF(at.x(), at.y() + y - thickness / 2, width, thickness), color);
            },
            {}};
}

namespace {

// About 300 dots per inch on the page.
constexpr qreal kPixelsPerPoint = 300.0 / 72.0;

}  // namespace

ImageBlock::ImageBlock(const QImage& image, QSizeF size) : image_(image), size_(size) {
    // A place of 72 by 36 points keeps at most 300 by 150 pixels; an image within that is left as
    // it is.
    const QSize most = (size * kPixelsPerPoint).toSize();
    if (!image_.isNull() && (image_.width() > most.width() || image_.height() > most.height()))
        image_ = image_.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

Laid ImageBlock::lay(qreal) const {
    if (image_.isNull()) return {size_, {}, {}};
    return {size_,
            [picture = image_, size = size_](QPainter& painter, const QPointF& at) {
                const QSizeF fitted = QSizeF(picture.size()).scaled(size, Qt::KeepAspectRatio);
                const QPointF corner(at.x() + (size.width() - fitted.width()) / 2,
                                     at.y() + (size.height() - fitted.height()) / 2);
                painter.drawImage(QRectF(corner, fitted), picture);
            },
            {}};
}

void HeadingBlock::flow(qreal width, std::vector<Slice>& out) const {
    const size_t before = out.size();
    block_->flow(width, out);
    // A wrapped block may add no slice; back() would then be an earlier block's slice, or invalid
    // on an empty list.
    if (out.size() > before) out.back().keepWithNext = true;
}

BlockPtr space(qreal height, qreal width) { return std::make_shared<SpaceBlock>(height, width); }
BlockPtr rule(qreal height, qreal thickness, QColor color) {
    return std::make_shared<RuleBlock>(height, thickness, color);
}
BlockPtr image(const QImage& picture, QSizeF size) { return std::make_shared<ImageBlock>(picture, size); }
BlockPtr heading(BlockPtr block) { return std::make_shared<HeadingBlock>(std::move(block)); }

}  // namespace printing
