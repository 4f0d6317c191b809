/*
 * Lays items side by side from the right edge leftwards. Widths are settled first, then each item
 * is laid in its own width and the tallest sets the row's height. The free room becomes a lead and
 * a gap, which give the left offsets. The returned painting function owns the laid items and
 * offsets.
 */
#include "row_block.h"

#include <algorithm>
#include <numeric>

namespace printing {

RowBlock::RowBlock(std::vector<RowItem> items, MainAxis main, CrossAxis cross, qreal spacing)
    : items_(std::move(items)), main_(main), cross_(cross), spacing_(spacing) {}

// With a width of 100, spacing 10, a fixed 20 and naturals of 60 and 40, the room is 60, so shrink
// is 0.6 and the naturals get 36 and 24. Shares get nothing unless the naturals fit with room to
// spare.
std::vector<qreal> RowBlock::widths(qreal width) const {
    std::vector<qreal> result(items_.size(), 0);
    // Converted before the subtraction, as an unsigned size of 0 minus 1 would wrap.
    qreal fixed = spacing_ * std::max<qreal>(0, qreal(items_.size()) - 1);
    qreal natural = 0;
    qreal weights = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const ItemWidth& w = items_[i].width;
        if (w.kind == ItemWidth::Kind::fixed) fixed += result[i] = w.value;
        if (w.kind == ItemWidth::Kind::natural) natural += result[i] = items_[i].block->naturalWidth();
        if (w.kind == ItemWidth::Kind::share) weights += w.value;
    }
    const qreal room = std::max<qreal>(0, width - fixed);
    const qreal shrink = natural > room ? room / natural : 1;
    const qreal left = std::max<qreal>(0, room - natural * shrink);
    for (size_t i = 0; i < items_.size(); ++i) {
        const ItemWidth& w = items_[i].width;
        if (w.kind == ItemWidth::Kind::natural) result[i] *= shrink;
        if (w.kind == ItemWidth::Kind::share) result[i] = weights > 0 ? left * w.value / weights : 0;
    }
    return result;
}

Laid RowBlock::lay(qreal width) const {
    const std::vector<qreal> w = widths(width);
    std::vector<Laid> laid;
    qreal height = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        laid.push_back(items_[i].block->lay(w[i]));
        height = std::max(height, laid.back().size.height());
    }
    const qreal used = std::accumulate(w.begin(), w.end(), 0.0) + spacing_ * std::max<qreal>(0, qreal(w.size()) - 1);
    // When fixed items and spacing exceed the width, this stays 0 and the row runs past its left
    // edge.
    const qreal free = std::max<qreal>(0, width - used);
    const auto n = qreal(items_.size());
    qreal lead = 0;  // room before the first item, at the right
    qreal gap = spacing_;
    switch (main_) {
        case MainAxis::start: break;
        case MainAxis::center: lead = free / 2; break;
        case MainAxis::spaceBetween:
            if (n > 1) gap += free / (n - 1);
            else lead = free / 2;
            break;
        case MainAxis::spaceEvenly:
            // Both ends get a part too, hence n + 1: a width of 100 with two items of 20 and no
            // spacing gives a lead and gap of 20, and left offsets of 60 and 20.
            lead = free / (n + 1);
            gap += lead;
            break;
    }
    // Positions from the right edge, turned into left offsets.
    std::vector<QPointF> offsets;
    qreal right = width - lead;
    for (size_t i = 0; i < laid.size(); ++i) {
        const qreal dy = cross_ == CrossAxis::center ? (height - laid[i].size.height()) / 2 : 0;
        offsets.emplace_back(right - w[i], dy);
        right -= w[i] + gap;
    }
    return {QSizeF(width, height),
            [laid = std::move(laid), offsets = std::move(offsets)](QPainter& painter, const QPointF& at) {
                for (size_t i = 0; i < laid.size(); ++i)
                    if (laid[i].paint) laid[i].paint(painter, at + offsets[i]);
            },
            {}};
}

qreal RowBlock::naturalWidth() const {
    qreal total = spacing_ * std::max<qreal>(0, qreal(items_.size()) - 1);
    // A shared item counts with its content's width, as its weight gives no width by itself.
    for (const RowItem& item : items_)
        total += item.width.kind == ItemWidth::Kind::fixed ? item.width.value : item.block->naturalWidth();
    return total;
}

}  // namespace printing
