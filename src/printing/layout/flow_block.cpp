#include "flow_block.h"

#include <algorithm>

namespace printing {

FlowBlock::FlowBlock(std::vector<FlowItem> items, QString lineTag)
    : items_(std::move(items)), lineTag_(std::move(lineTag)) {}

qreal FlowBlock::itemWidth(const FlowItem& item, qreal width) const {
    if (item.ownLine) return width;
    return std::min(width, item.width > 0 ? item.width : item.block->naturalWidth());
}

Laid FlowBlock::line(std::vector<Laid> items, const std::vector<qreal>& lefts) const {
    qreal height = 0;
    qreal right = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        height = std::max(height, items[i].size.height());
        right = std::max(right, lefts[i] + items[i].size.width());
    }
    return {QSizeF(right, height),
            [items = std::move(items), lefts](QPainter& painter, const QPointF& at) {
                for (size_t i = 0; i < items.size(); ++i)
                    if (items[i].paint) items[i].paint(painter, at + QPointF(lefts[i], 0));
            },
            lineTag_};
}

void FlowBlock::flow(qreal width, std::vector<Slice>& out) const {
    std::vector<Laid> items;
    std::vector<qreal> lefts;
    qreal x = 0;
    const auto closeLine = [&] {
        if (items.empty()) return;
        out.push_back({line(std::move(items), lefts), nullptr});
        items.clear();
        lefts.clear();
        x = 0;
    };
    for (const FlowItem& item : items_) {
        const qreal w = itemWidth(item, width);
        if (item.ownLine || x + w > width + 0.01) closeLine();
        items.push_back(item.block->lay(w));
        lefts.push_back(x);
        x += w;
        if (item.ownLine) closeLine();
    }
    closeLine();
}

Laid FlowBlock::lay(qreal width) const {
    std::vector<Slice> lines;
    flow(width, lines);
    std::vector<Laid> laid;
    std::vector<qreal> tops;
    qreal y = 0;
    qreal widest = 0;
    for (Slice& slice : lines) {
        tops.push_back(y);
        y += slice.laid.size.height();
        widest = std::max(widest, slice.laid.size.width());
        laid.push_back(std::move(slice.laid));
    }
    return {QSizeF(widest, y),
            [laid = std::move(laid), tops](QPainter& painter, const QPointF& at) {
                for (size_t i = 0; i < laid.size(); ++i)
                    if (laid[i].paint) laid[i].paint(painter, at + QPointF(0, tops[i]));
            },
            {}};
}

qreal FlowBlock::naturalWidth() const {
    qreal sum = 0;
    for (const FlowItem& item : items_) sum += item.width > 0 ? item.width : item.block->naturalWidth();
    return sum;
}

}  // namespace printing
