#pragma once

#include <QColor>
#include <QMarginsF>
#include <QPen>
#include <optional>
#include <QStringList>
#include <vector>

#include "block.h"
#include "text_style.h"

namespace printing {

// The look of one kind of table row.
struct RowStyle {
    TextStyle text = {};
    QColor background = Qt::transparent;
};

struct TableStyle {
    RowStyle header = {};
    // Body rows take these in turn: the first row the first style, and so on.
    std::vector<RowStyle> rows = {};
    QMarginsF cellPadding = {};
    qreal minRowHeight = 0;
    // Per column, from the right; columns not listed are aligned right.
    std::vector<Qt::Alignment> alignments = {};
    // The head row's alignment in every column, when it differs from the body's.
    std::optional<Qt::Alignment> headerAlignment = {};
    bool equalColumns = false;  // instead of widths after the cells
    QPen grid = Qt::NoPen;      // a frame around every cell
};

// A table whose head row is repeated at the top of every page the body
// continues on. Each column is as wide as its widest cell (or all are
// equal); the widths are then scaled together so that the table fills the
// width it is given.
class TableBlock final : public Block {
public:
    TableBlock(QStringList header, std::vector<QStringList> rows, TableStyle style);

    Laid lay(qreal width) const override;
    void flow(qreal width, std::vector<Slice>& out) const override;
    qreal naturalWidth() const override;

    // The column widths at a table width, from the right.
    std::vector<qreal> columnWidths(qreal width) const;

private:
    std::vector<qreal> contentWidths() const;
    Laid layRow(const QStringList& cells, const RowStyle& style, const std::vector<qreal>& widths,
                const QString& tag, bool header) const;
    TextStyle cellStyle(const RowStyle& row, size_t column, bool header) const;

    QStringList header_;
    std::vector<QStringList> rows_;
    TableStyle style_;
};

}  // namespace printing
