#pragma once

#include <vector>

#include "block.h"

namespace printing {

struct FlowItem {
    BlockPtr block;
    qreal width = 0;       // 0: the block's own width
    bool ownLine = false;  // stands alone on a line as wide as the flow
    bool endsLine = false; // the next item starts a new line
};

// Where a flow's lines stand: from its left edge; centred across the flow,
// which is as wide as its widest line and stands at the left; centred
// across the whole width given; from the right edge.
enum class FlowLines { left, centred, centredInWidth, right };

struct FlowLook {
    FlowLines lines = FlowLines::left;
    bool middle = false;  // items of different heights centred on their line
    // The whole flow mirrored, as a right-to-left page reads: the first item
    // at the right, lines standing from the right edge where they would
    // stand from the left.
    bool rightToLeft = false;
};

// Items placed left to right (or mirrored), wrapping into lines one below the
// other, as tiles and labels fill a page. Pages break between lines.
class FlowBlock final : public Block {
public:
    explicit FlowBlock(std::vector<FlowItem> items, QString lineTag = {}, FlowLook look = {});

    Laid lay(qreal width) const override;
    void flow(qreal width, std::vector<Slice>& out) const override;
    qreal naturalWidth() const override;

private:
    // Items laid out together on one thread: enough to outweigh handing them over.
    static constexpr size_t kItemsPerRun = 32;
    // A shorter flow is laid out on the calling thread, which then draws its
    // text as shaped: a document of less than a few hundred pages of tiles
    // is drawn in one part.
    static constexpr size_t kLeastItemsInParallel = 2000;

    qreal itemWidth(const FlowItem& item, qreal width) const;
    // Every item laid out at its width, in the items' order.
    std::vector<Laid> layItems(qreal width) const;
    Laid line(std::vector<Laid> items, const std::vector<qreal>& lefts, qreal shift) const;

    std::vector<FlowItem> items_;
    QString lineTag_;
    FlowLook look_;
};

}  // namespace printing
