#include "document.h"

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <stdexcept>

#include "pdf_finish.h"

namespace printing {

namespace {

// One page's worth of placed pieces.
struct Placed {
    const Laid* laid;
    QPointF at;
};

class Pages {
public:
    Pages(const PageFormat& format, qreal headerHeight, qreal footerHeight)
        : format_(format), headerHeight_(headerHeight), footerHeight_(footerHeight) {
        pages_.emplace_back();
    }

    // Sheets break before a piece that would cross into the footer; a piece
    // taller than a whole page is placed on a page of its own and cut there.
    // `kept` is the height of the pieces that must share its page.
    void place(const Slice& slice, qreal kept = 0) {
        const qreal h = slice.laid.size.height() + kept;
        if (!format_.isRoll() && y_ + h > bottom() && y_ > top()) {
            newPage();
            if (slice.header) put(*slice.header);
        }
        put(slice.laid);
    }

    // A page of its own from here on, unless the current page is still empty.
    void breakPage() {
        if (!format_.isRoll() && !pages_.back().empty()) newPage();
    }

    qreal y() const { return y_; }
    std::vector<std::vector<Placed>>& pages() { return pages_; }

private:
    qreal top() const { return format_.margins.top() + headerHeight_; }
    qreal bottom() const { return format_.size.height() - format_.margins.bottom() - footerHeight_; }
    void newPage() {
        pages_.emplace_back();
        y_ = top();
    }
    void put(const Laid& laid) {
        pages_.back().push_back({&laid, QPointF(format_.margins.left(), y_)});
        y_ += laid.size.height();
    }

    const PageFormat& format_;
    qreal headerHeight_;
    qreal footerHeight_;
    qreal y_ = top();
    std::vector<std::vector<Placed>> pages_;
};

void paintPiece(QPainter& painter, const Placed& piece, int page, LayoutTrace* trace) {
    if (piece.laid->paint) piece.laid->paint(painter, piece.at);
    if (trace && !piece.laid->tag.isEmpty()) trace->push_back({page, piece.laid->tag,
                          QRectF(piece.at, piece.laid->size).adjusted(piece.laid->inset, 0, 0, 0)});
}

}  // namespace

Document::Document(PageFormat format, QString title) : format_(format), title_(std::move(title)) {}

QByteArray Document::render(LayoutTrace* trace) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    render(buffer, trace);
    return bytes;
}

void Document::render(QIODevice& out, LayoutTrace* trace) const {
    // Qt's writer names glyphs by the font's first character for them and
    // rounds page sizes, so its file is finished in a second pass.
    QTemporaryFile written(QDir::tempPath() + QStringLiteral("/tarvo-XXXXXX.pdf"));
    if (!written.open()) throw std::runtime_error("cannot make a temporary file for the PDF");
    DrawnText drawn;
    QSizeF pageSize;
    {
        const DrawnText::Scope scope(drawn);
        pageSize = paint(written, trace);
    }
    if (!written.flush()) throw std::runtime_error("cannot write the PDF's temporary file");
    finishPdf(written.fileName(), drawn, pageSize, out);
}

QSizeF Document::paint(QIODevice& out, LayoutTrace* trace) const {
    const qreal width = format_.contentWidth();
    // An absent header or footer takes no room (a default size is -1 high).
    const Laid nothing{QSizeF(0, 0), {}, {}};
    const Laid header = header_ ? header_->lay(width) : nothing;
    const Laid footer = footer_ ? footer_->lay(width) : nothing;

    std::vector<Slice> slices;
    std::set<size_t> breaksBefore;
    for (size_t i = 0; i < body_.size(); ++i) {
        if (breaks_.count(i)) breaksBefore.insert(slices.size());
        body_[i]->flow(width, slices);
    }
    // What a heading is kept with, up to the first piece that is not kept
    // with its next or a forced page break.
    std::vector<qreal> kept(slices.size(), 0);
    for (size_t k = slices.size(); k-- > 1;)
        if (slices[k - 1].keepWithNext && !breaksBefore.count(k))
            kept[k - 1] = slices[k].laid.size.height() + kept[k];
    Pages pages(format_, header.size.height(), format_.isRoll() ? 0 : footer.size.height());
    for (size_t k = 0; k < slices.size(); ++k) {
        if (breaksBefore.count(k)) pages.breakPage();
        pages.place(slices[k], kept[k]);
    }
    const qreal footerTop = format_.isRoll() ? pages.y() : format_.size.height() - format_.margins.bottom() - footer.size.height();
    const QSizeF pageSize = format_.isRoll()
                                ? QSizeF(format_.size.width(), footerTop + footer.size.height() + format_.margins.bottom())
                                : format_.size;
    const QRectF pageRect(QPointF(0, 0), pageSize);
    const QRectF contentRect = pageRect.marginsRemoved(format_.margins);

    QPdfWriter writer(&out);
    writer.setResolution(72);
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("tarvo"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(pageSize, QPageSize::Point, {}, QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("The PDF writer could not start a page");
    painter.setRenderHint(QPainter::TextAntialiasing);
    int page = 0;
    const auto decorate = [&](const PagePainter& decor) {
        if (!decor) return;
        painter.save();
        decor(painter, pageRect, contentRect);
        painter.restore();
    };
    const auto openPage = [&] {
        if (page > 0) writer.newPage();
        decorate(underlay_);
    };
    if (cover_) {
        const Laid cover = cover_->lay(width);
        openPage();
        paintPiece(painter, {&cover, contentRect.topLeft()}, page, trace);
        decorate(overlay_);
        ++page;
    }
    for (const std::vector<Placed>& pieces : pages.pages()) {
        openPage();
        if (header_) paintPiece(painter, {&header, contentRect.topLeft()}, page, trace);
        for (const Placed& piece : pieces) paintPiece(painter, piece, page, trace);
        if (footer_) paintPiece(painter, {&footer, QPointF(format_.margins.left(), footerTop)}, page, trace);
        decorate(overlay_);
        ++page;
    }
    if (!painter.end()) throw std::runtime_error("The PDF writer could not finish the document");
    return pageSize;
}

}  // namespace printing
