#pragma once

#include <vector>

#include "block.h"

namespace printing {

struct FlowItem {
    BlockPtr block;
    qreal width = 0;       // 0: the block's own width
    bool ownLine = false;  // stands alone on a line as wide as the flow
};

// Items placed left to right, wrapping into lines one below the other, as
// tiles and labels fill a page. Pages break between lines.
class FlowBlock final : public Block {
public:
    explicit FlowBlock(std::vector<FlowItem> items, QString lineTag = {});

    Laid lay(qreal width) const override;
    void flow(qreal width, std::vector<Slice>& out) const override;
    qreal naturalWidth() const override;

private:
    qreal itemWidth(const FlowItem& item, qreal width) const;
    Laid line(std::vector<Laid> items, const std::vector<qreal>& lefts) const;

    std::vector<FlowItem> items_;
    QString lineTag_;
};

}  // namespace printing
