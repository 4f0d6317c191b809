#pragma once

#include <vector>

#include "block.h"

namespace printing {

// Where a column puts a child that is narrower than the column.
enum class ChildAlign { stretch, right, center };

// Blocks one under the other. In the page flow the column breaks between
// (and inside) its children; laid as one piece it is as tall as they are.
class ColumnBlock final : public Block {
public:
    explicit ColumnBlock(std::vector<BlockPtr> children, ChildAlign align = ChildAlign::stretch);

    Laid lay(qreal width) const override;
    void flow(qreal width, std::vector<Slice>& out) const override;
    qreal naturalWidth() const override;

private:
    // The width and left offset of one child in a column of this width.
    std::pair<qreal, qreal> place(const Block& child, qreal width) const;

    std::vector<BlockPtr> children_;
    ChildAlign align_;
};

BlockPtr column(std::vector<BlockPtr> children, ChildAlign align = ChildAlign::stretch);

}  // namespace printing
