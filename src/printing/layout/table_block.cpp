/*
 * Lays out and paints a table whose columns are counted from the right. columnWidths turns the
 * cells' measured widths into widths that fill the table, and flow computes them once so that the
 * head and every body row share them. layRow makes each row into a size and a paint function that
 * owns what it needs, so painting does not go back to the block. lay stacks the slices flow makes
 * into one piece.
 */
#include "table_block.h"

#include <numeric>

#include "measured_text.h"

namespace printing {

TableBlock::TableBlock(QStringList header, std::vector<QStringList> rows, TableStyle style)
    : header_(std::move(header)), rows_(std::move(rows)), style_(std::move(style)) {
    // Body rows pick their style by r % rows.size(), so the list must never be empty: without this
    // default a table given no row styles would divide by zero.
    if (style_.rows.empty()) style_.rows.push_back({});
}

// The column index counts from the right, as the alignments do. A header alignment outranks the
// column's own, and a column past the end of the list is aligned right.
TextStyle TableBlock::cellStyle(const RowStyle& row, size_t column, bool header) const {
    if (header && style_.headerAlignment) return row.text.aligned(*style_.headerAlignment);
    const Qt::Alignment align = column < style_.alignments.size() ? style_.alignments[column] : Qt::AlignRight;
    return row.text.aligned(align);
}

// With `words` the result is the least width that keeps each column's longest word whole,
// otherwise the width that keeps its widest cell on one line. Both include the side padding, so
// the two can be compared. The head row sets the number of columns: further cells of a body row
// are not measured.
std::vector<qreal> TableBlock::contentWidths(bool words) const {
    const qreal padding = style_.cellPadding.left() + style_.cellPadding.right();
    std::vector<qreal> widths(header_.size(), 0);
    auto widen = [&](const QStringList& cells, const QFont& font) {
        for (qsizetype c = 0; c < cells.size() && c < header_.size(); ++c) {
            const qreal w = words ? MeasuredText::longestWordWidth(cells[c], font) : MeasuredText::naturalWidth(cells[c], font);
            widths[c] = std::max(widths[c], w + padding);
        }
    };
    widen(header_, style_.header.text.font);
    for (size_t r = 0; r < rows_.size(); ++r) widen(rows_[r], style_.rows[r % style_.rows.size()].text.font);
    return widths;
}

// Columns too wide together keep at least their longest word and give up
// the rest of their width in proportion, so no word is broken while any
// column still has room to give.
std::vector<qreal> TableBlock::squeezed(std::vector<qreal> natural, qreal width) const {
    // For example, natural widths 100 and 300 with least widths 50 and 100 at a width of 250: the
    // share is (250 - 150) / (400 - 150) = 0.4, which gives 50 + 50 * 0.4 = 70 and 100 + 200 * 0.4
    // = 180, together 250.
    const std::vector<qreal> least = contentWidths(true);
    qreal naturalSum = 0;
    qreal leastSum = 0;
    for (size_t c = 0; c < natural.size(); ++c) {
        naturalSum += natural[c];
        leastSum += std::min(least[c], natural[c]);
    }
    // Columns that already fit, or whose longest words alone do not, go back unchanged and
    // columnWidths scales them in proportion. Past this line the divisor below is above zero.
    if (naturalSum <= width || leastSum >= width || naturalSum <= leastSum) return natural;
    const qreal share = (width - leastSum) / (naturalSum - leastSum);
    for (size_t c = 0; c < natural.size(); ++c) {
        const qreal floor = std::min(least[c], natural[c]);
        natural[c] = floor + (natural[c] - floor) * share;
    }
    return natural;
}

std::vector<qreal> TableBlock::columnWidths(qreal width) const {
    const size_t count = size_t(header_.size());
    // Equal columns start at 1 each and get their real size from the scaling below: three of them
    // at a width of 300 become 1 * 300 / 3 = 100.
    std::vector<qreal> widths = style_.equalColumns ? std::vector<qreal>(count, 1.0)
                                : style_.fixedWidths.empty() ? squeezed(contentWidths(), width)
                                                             : contentWidths();
    qreal fixed = 0;
    qreal free = 0;
    for (size_t c = 0; c < count; ++c) {
        const auto own = style_.fixedWidths.find(c);
        // A fixed width of zero or less counts as none, here and in the loop below; the two tests
        // must agree or the sums would not match the widths.
        if (own != style_.fixedWidths.end() && own->second > 0) {
            widths[c] = own->second;
            fixed += own->second;
        } else {
            free += widths[c];
        }
    }
    // Free columns share what the fixed ones leave; when nothing is left (or
    // nothing is free) every column is scaled so the table spans the width.
    const bool share = fixed > 0 && free > 0 && fixed < width;
    // With one column fixed at 50 and free ones of 100 and 150 at a width of 550, the free ones
    // are doubled to 200 and 300. Fixed at 400 beside a free 100 at a width of 300, both are
    // scaled by 300 / 500, to 240 and 60.
    const qreal total = fixed + free;
    for (size_t c = 0; c < count; ++c) {
        const bool own = style_.fixedWidths.count(c) && style_.fixedWidths.at(c) > 0;
        if (share)
            widths[c] = own ? widths[c] : widths[c] * (width - fixed) / free;
        else
            widths[c] = total > 0 ? widths[c] * width / total : width / qreal(count);
    }
    return widths;
}

Laid TableBlock::layRow(const QStringList& cells, const RowStyle& style, const std::vector<qreal>& widths,
                        const QString& tag, bool header) const {
    struct Cell {
        std::shared_ptr<MeasuredText> text;
        qreal left;
        qreal width;
    };
    const QMarginsF& pad = style_.cellPadding;
    std::vector<Cell> laid;
    const qreal width = std::accumulate(widths.begin(), widths.end(), 0.0);
    // Cells are placed from the right edge leftwards: widths 100, 60 and 40 give left edges 100,
    // 40 and 0.
    qreal right = width;
    qreal height = style_.minRowHeight;
    for (size_t c = 0; c < widths.size(); ++c) {
        const qreal inner = std::max<qreal>(0, widths[c] - pad.left() - pad.right());
        // A row shorter than the head gets empty cells, so its frames still reach across the whole
        // table.
        const QString cell = qsizetype(c) < cells.size() ? cells[qsizetype(c)] : QString();
        auto measured = std::make_shared<MeasuredText>(cell, cellStyle(style, c, header), inner);
        height = std::max(height, measured->height() + pad.top() + pad.bottom());
        right -= widths[c];
        laid.push_back({std::move(measured), right, widths[c]});
    }
    // The paint function holds copies, the padding included although `pad` is a reference here,
    // and shares the measured texts, so copies of the row stay cheap. It takes the final height,
    // since any cell may have raised it.
    return {QSizeF(width, height),
            [laid = std::move(laid), background = style.background, width, height, pad,
             grid = style_.grid, middle = style_.middleCells](QPainter& painter, const QPointF& at) {
                if (background.alpha() > 0) painter.fillRect(QRectF(at, QSizeF(width, height)), background);
                for (const Cell& cell : laid) {
                    // Centring uses the whole row height and leaves the vertical padding out: a
                    // text 20 high in a row of 40 starts at 10.
                    const qreal top = middle ? (height - cell.text->height()) / 2 : pad.top();
                    cell.text->paint(painter, at + QPointF(cell.left + pad.left(), top));
                    if (grid.style() == Qt::NoPen) continue;
                    // The pen and brush are put back after each frame so that they do not carry
                    // over to what is painted next. Without NoBrush a brush already set would fill
                    // the frame over the cell's text.
                    painter.save();
                    painter.setPen(grid);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(QRectF(at + QPointF(cell.left, 0), QSizeF(cell.width, height)));
                    painter.restore();
                }
            },
            tag};
}

void TableBlock::flow(qreal width, std::vector<Slice>& out) const {
    const std::vector<qreal> widths = columnWidths(width);
    // The head is laid once and shared: each body slice points to it, while the head's own slice
    // has none.
    auto header =
        std::make_shared<const Laid>(layRow(header_, style_.header, widths, QStringLiteral("table-header"), true));
    out.push_back({*header, nullptr, true});
    for (size_t r = 0; r < rows_.size(); ++r)
        out.push_back(
            {layRow(rows_[r], style_.rows[r % style_.rows.size()], widths, QStringLiteral("table-row"), false), header});
}

Laid TableBlock::lay(qreal width) const {
    std::vector<Slice> slices;
    flow(width, slices);
    qreal height = 0;
    std::vector<std::pair<Laid, qreal>> parts;
    for (Slice& slice : slices) {
        // The height is read before the slice is moved from. Rows of 20, 30 and 30 are placed at
        // 0, 20 and 50, for a total of 80.
        const qreal h = slice.laid.size.height();
        parts.emplace_back(std::move(slice.laid), height);
        height += h;
    }
    return {QSizeF(width, height),
            [parts = std::move(parts)](QPainter& painter, const QPointF& at) {
                for (const auto& [laid, y] : parts) laid.paint(painter, at + QPointF(0, y));
            },
            {}};
}

qreal TableBlock::naturalWidth() const {
    const std::vector<qreal> widths = contentWidths(false);
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

}  // namespace printing
