#include "flow_block.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "font_facts.h"
#include "measured_text.h"
#include "work_in_parallel.h"

namespace printing {

FlowBlock::FlowBlock(std::vector<FlowItem> items, QString lineTag, FlowLook look)
    : items_(std::move(items)), lineTag_(std::move(lineTag)), look_(look) {}

qreal FlowBlock::itemWidth(const FlowItem& item, qreal width) const {
    if (item.ownLine) return width;
    return std::min(width, item.width > 0 ? item.width : item.block->naturalWidth());
}

// A line spans from the flow's left edge to its last item, and a trace shows
// it from its first item, so it shows where its items stand; `shift` moves
// the items to the right.
Laid FlowBlock::line(std::vector<Laid> items, const std::vector<qreal>& lefts, qreal shift) const {
    qreal height = 0;
    qreal right = 0;
    qreal left = items.empty() ? 0 : shift + lefts[0];
    for (size_t i = 0; i < items.size(); ++i) {
        height = std::max(height, items[i].size.height());
        right = std::max(right, shift + lefts[i] + items[i].size.width());
        left = std::min(left, shift + lefts[i]);
    }
    std::vector<QPointF> places;
    for (size_t i = 0; i < items.size(); ++i)
        places.emplace_back(shift + lefts[i], look_.middle ? (height - items[i].size.height()) / 2 : 0);
    return {QSizeF(right, height),
            [items = std::move(items), places = std::move(places)](QPainter& painter, const QPointF& at) {
                for (size_t i = 0; i < items.size(); ++i)
                    if (items[i].paint) items[i].paint(painter, at + places[i]);
            },
            lineTag_, look_.rightToLeft ? left : 0};
}

namespace {

// What a pool thread lays a run of a flow's items out with: a record of its
// fonts' facts of its own, and its texts kept as measures, not shaping.
struct FlowHelperScope {
    FontFacts fonts;
    FontFacts::Scope fontScope{fonts};
    MeasuredText::MeasuresOnly measures;
};

}  // namespace

// An item's layout never depends on another's, so a catalogue's thousands of
// tiles are laid out in runs on Qt's pool and the calling thread at once. A
// pool thread keeps the measures of its texts, not their shaping, which is
// done again where they are drawn.
std::vector<Laid> FlowBlock::layItems(qreal width) const {
    std::vector<Laid> laid(items_.size());
    const size_t runs = (items_.size() + kItemsPerRun - 1) / kItemsPerRun;
    std::optional<OnThisThreadAlone> alone;
    if (items_.size() < kLeastItemsInParallel) alone.emplace();
    const std::thread::id caller = std::this_thread::get_id();
    workInParallel(runs, [&](size_t run) {
        std::optional<FlowHelperScope> helper;
        if (std::this_thread::get_id() != caller) helper.emplace();
        for (size_t i = run * kItemsPerRun; i < std::min(items_.size(), (run + 1) * kItemsPerRun); ++i)
            laid[i] = items_[i].block->lay(itemWidth(items_[i], width));
    });
    return laid;
}

void FlowBlock::flow(qreal width, std::vector<Slice>& out) const {
    struct Line {
        std::vector<Laid> items;
        std::vector<qreal> lefts;
        std::vector<qreal> widths;
        qreal used = 0;
        bool heading = false;  // an item on a line of its own heads what follows
    };
    std::vector<Laid> laid = layItems(width);
    std::vector<Line> lines(1);
    for (size_t i = 0; i < items_.size(); ++i) {
        const FlowItem& item = items_[i];
        const qreal w = itemWidth(item, width);
        if (!lines.back().items.empty() && (item.ownLine || lines.back().used + w > width + 0.01)) lines.emplace_back();
        Line& current = lines.back();
        current.items.push_back(std::move(laid[i]));
        current.lefts.push_back(current.used);
        current.widths.push_back(w);
        current.used += w;
        current.heading = item.ownLine;
        if (item.ownLine || item.endsLine) lines.emplace_back();
    }
    qreal widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.used);
    for (Line& l : lines) {
        if (l.items.empty()) continue;
        qreal shift = 0;
        switch (look_.lines) {
        case FlowLines::left: break;
        case FlowLines::centred: shift = (widest - l.used) / 2; break;
        case FlowLines::centredInWidth: shift = (width - l.used) / 2; break;
        case FlowLines::right: shift = width - l.used; break;
        }
        if (look_.rightToLeft) {
            const qreal extent = look_.lines == FlowLines::centred ? widest : width;
            for (size_t i = 0; i < l.lefts.size(); ++i) l.lefts[i] = extent - (shift + l.lefts[i]) - l.widths[i];
            shift = 0;
        }
        out.push_back({line(std::move(l.items), l.lefts, shift), nullptr, l.heading});
    }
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
    const bool fills = look_.lines == FlowLines::centredInWidth || look_.lines == FlowLines::right;
    return {QSizeF(fills ? width : widest, y),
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
