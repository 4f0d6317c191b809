#include "document.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <stdexcept>

namespace printing {

namespace {

// One page's worth of placed pieces.
struct Placed {
    const Laid* laid;
    QPointF at;
};

class Pages {
public:
    Pages(const PageFormat& format, qreal footerHeight) : format_(format), footerHeight_(footerHeight) {
        pages_.emplace_back();
    }

    // Sheets break before a piece that would cross into the footer; a piece
    // taller than a whole page is placed on a page of its own and cut there.
    void place(const Slice& slice) {
        const qreal h = slice.laid.size.height();
        if (!format_.isRoll() && y_ + h > bottom() && y_ > format_.margins.top()) {
            pages_.emplace_back();
            y_ = format_.margins.top();
            if (slice.header) put(*slice.header);
        }
        put(slice.laid);
    }

    qreal y() const { return y_; }
    std::vector<std::vector<Placed>>& pages() { return pages_; }

private:
    qreal bottom() const { return format_.size.height() - format_.margins.bottom() - footerHeight_; }
    void put(const Laid& laid) {
        pages_.back().push_back({&laid, QPointF(format_.margins.left(), y_)});
        y_ += laid.size.height();
    }

    const PageFormat& format_;
    qreal footerHeight_;
    qreal y_ = format_.margins.top();
    std::vector<std::vector<Placed>> pages_;
};

void paintPiece(QPainter& painter, const Placed& piece, int page, LayoutTrace* trace) {
    if (piece.laid->paint) piece.laid->paint(painter, piece.at);
    if (trace && !piece.laid->tag.isEmpty()) trace->push_back({page, piece.laid->tag, QRectF(piece.at, piece.laid->size)});
}

}  // namespace

Document::Document(PageFormat format, QString title) : format_(format), title_(std::move(title)) {}

QByteArray Document::render(LayoutTrace* trace) const {
    const qreal width = format_.contentWidth();
    std::vector<Slice> slices;
    for (const BlockPtr& block : body_) block->flow(width, slices);
    const Laid footer = footer_ ? footer_->lay(width) : Laid{};

    Pages pages(format_, format_.isRoll() ? 0 : footer.size.height());
    for (const Slice& slice : slices) pages.place(slice);
    const qreal footerTop = format_.isRoll() ? pages.y() : format_.size.height() - format_.margins.bottom() - footer.size.height();
    const QSizeF pageSize = format_.isRoll()
                                ? QSizeF(format_.size.width(), footerTop + footer.size.height() + format_.margins.bottom())
                                : format_.size;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("tarvo"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(pageSize, QPageSize::Point, {}, QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("The PDF writer could not start a page");
    painter.setRenderHint(QPainter::TextAntialiasing);
    int page = 0;
    for (const std::vector<Placed>& pieces : pages.pages()) {
        if (page > 0) writer.newPage();
        for (const Placed& piece : pieces) paintPiece(painter, piece, page, trace);
        if (footer_) paintPiece(painter, {&footer, QPointF(format_.margins.left(), footerTop)}, page, trace);
        ++page;
    }
    if (!painter.end()) throw std::runtime_error("The PDF writer could not finish the document");
    return bytes;
}

}  // namespace printing
