#include "table_block.h"

#include <numeric>

#include "measured_text.h"

namespace printing {

TableBlock::TableBlock(QStringList header, std::vector<QStringList> rows, TableStyle style)
    : header_(std::move(header)), rows_(std::move(rows)), style_(std::move(style)) {
    if (style_.rows.empty()) style_.rows.push_back({});
}

TextStyle TableBlock::cellStyle(const RowStyle& row, size_t column, bool header) const {
    if (header && style_.headerAlignment) return row.text.aligned(*style_.headerAlignment);
    const Qt::Alignment align = column < style_.alignments.size() ? style_.alignments[column] : Qt::AlignRight;
    return row.text.aligned(align);
}

std::vector<qreal> TableBlock::contentWidths() const {
    const qreal padding = style_.cellPadding.left() + style_.cellPadding.right();
    std::vector<qreal> widths(header_.size(), 0);
    auto widen = [&](const QStringList& cells, const QFont& font) {
        for (qsizetype c = 0; c < cells.size() && c < header_.size(); ++c)
            widths[c] = std::max(widths[c], MeasuredText::naturalWidth(cells[c], font) + padding);
    };
    widen(header_, style_.header.text.font);
    for (size_t r = 0; r < rows_.size(); ++r) widen(rows_[r], style_.rows[r % style_.rows.size()].text.font);
    return widths;
}

std::vector<qreal> TableBlock::columnWidths(qreal width) const {
    if (style_.equalColumns) return std::vector<qreal>(header_.size(), width / qreal(std::max<qsizetype>(1, header_.size())));
    std::vector<qreal> widths = contentWidths();
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (qreal& w : widths) w = total > 0 ? w * width / total : width / qreal(widths.size());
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
    qreal right = width;
    qreal height = style_.minRowHeight;
    for (size_t c = 0; c < widths.size(); ++c) {
        const qreal inner = std::max<qreal>(0, widths[c] - pad.left() - pad.right());
        const QString cell = qsizetype(c) < cells.size() ? cells[qsizetype(c)] : QString();
        auto measured = std::make_shared<MeasuredText>(cell, cellStyle(style, c, header), inner);
        height = std::max(height, measured->height() + pad.top() + pad.bottom());
        right -= widths[c];
        laid.push_back({std::move(measured), right, widths[c]});
    }
    return {QSizeF(width, height),
            [laid = std::move(laid), background = style.background, width, height, pad,
             grid = style_.grid](QPainter& painter, const QPointF& at) {
                if (background.alpha() > 0) painter.fillRect(QRectF(at, QSizeF(width, height)), background);
                for (const Cell& cell : laid) {
                    cell.text->paint(painter, at + QPointF(cell.left + pad.left(), pad.top()));
                    if (grid.style() == Qt::NoPen) continue;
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
    auto header =
        std::make_shared<const Laid>(layRow(header_, style_.header, widths, QStringLiteral("table-header"), true));
    out.push_back({*header, nullptr});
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
    const std::vector<qreal> widths = contentWidths();
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

}  // namespace printing
