#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace printing {

// What a block became at one width: its size and how to paint it at a
// place. Text is shaped while laying out, never again while painting.
struct Laid {
    using PaintFn = std::function<void(QPainter&, const QPointF& topLeft)>;
    QSizeF size;
    PaintFn paint;
    QString tag;  // names the piece in a layout trace; empty pieces are not traced
    qreal inset = 0;  // where its content starts from its left edge, as a trace shows it
};

// A piece of the page flow that is never split between pages. A slice that
// opens a page after a break has its header (a table's head row) painted
// above it first. A slice kept with the next (a heading, a table's head)
// never stands alone at a page's foot.
struct Slice {
    Laid laid;
    std::shared_ptr<const Laid> header;
    bool keepWithNext = false;
};

// Something that can be laid out at a width: text, a row, a table...
class Block {
public:
    virtual ~Block() = default;
    // The block as one piece.
    virtual Laid lay(qreal width) const = 0;
    // The block as pieces that pages may break between; one piece unless the
    // block knows how to split (columns, tables).
    virtual void flow(qreal width, std::vector<Slice>& out) const { out.push_back({lay(width), nullptr}); }
    // The width the block would take without breaking any line.
    virtual qreal naturalWidth() const = 0;
};

using BlockPtr = std::shared_ptr<const Block>;

}  // namespace printing
