#pragma once

#include <QColor>
#include <QImage>

#include "block.h"

namespace printing {

// Empty room of a fixed height (and, inside rows, of a fixed width).
class SpaceBlock final : public Block {
public:
    explicit SpaceBlock(qreal height, qreal width = 0) : height_(height), width_(width) {}
    Laid lay(qreal width) const override;
    qreal naturalWidth() const override { return width_; }

private:
    qreal height_;
    qreal width_;
};

// A line across the full width through the middle of its own height.
class RuleBlock final : public Block {
public:
    RuleBlock(qreal height, qreal thickness, QColor color) : height_(height), thickness_(thickness), color_(color) {}
    Laid lay(qreal width) const override;
    qreal naturalWidth() const override { return 0; }

private:
    qreal height_;
    qreal thickness_;
    QColor color_;
};

// A picture fitted whole into a fixed place and centred in it, never
// stretched or cut (a wide logo keeps its shape); a null picture leaves the
// place empty. A large picture is scaled down to what print can show, so a photo
// from a camera does not swell the document.
class ImageBlock final : public Block {
public:
    ImageBlock(const QImage& image, QSizeF size);
    Laid lay(qreal width) const override;
    qreal naturalWidth() const override { return size_.width(); }

private:
    QImage image_;
    QSizeF size_;
};

// A heading: its last piece stays on the page of what follows it.
class HeadingBlock final : public Block {
public:
    explicit HeadingBlock(BlockPtr block) : block_(std::move(block)) {}
    Laid lay(qreal width) const override { return block_->lay(width); }
    void flow(qreal width, std::vector<Slice>& out) const override;
    qreal naturalWidth() const override { return block_->naturalWidth(); }

private:
    BlockPtr block_;
};

BlockPtr space(qreal height, qreal width = 0);
BlockPtr rule(qreal height = 16, qreal thickness = 1, QColor color = Qt::black);
BlockPtr image(const QImage& picture, QSizeF size);
BlockPtr heading(BlockPtr block);

}  // namespace printing
