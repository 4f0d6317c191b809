#include "document.h"

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include "font_facts.h"
#include "pdf_finish.h"
#include "stored_deflate.h"
#include "work_in_parallel.h"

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

// Who draws a part: a pool thread or, when none has taken it yet, the
// calling thread. Shared with the pool's task, which may start after the
// document is done and then finds the part taken.
struct Ticket {
    std::atomic_bool taken = false;
    std::promise<void> done;
};

// A part of a document drawn in parts: its pages, its file, and how it went.
struct Part {
    size_t first = 0;
    size_t last = 0;
    QTemporaryFile file{QDir::tempPath() + QStringLiteral("/tarvo-part-XXXXXX.pdf")};
    LayoutTrace trace;
    std::exception_ptr error;
    std::shared_ptr<Ticket> ticket = std::make_shared<Ticket>();
};

void paintPiece(QPainter& painter, const Placed& piece, int page, LayoutTrace* trace) {
    if (piece.laid->paint) piece.laid->paint(painter, piece.at);
    if (trace && !piece.laid->tag.isEmpty()) trace->push_back({page, piece.laid->tag,
                          QRectF(piece.at, piece.laid->size).adjusted(piece.laid->inset, 0, 0, 0)});
}

}  // namespace

Document::Document(PageFormat format, QString title)
    : format_(format), title_(std::move(title)), mostParts_(kMostParts) {}

// What a layout holds: the pieces of every page, which point into its slices.
struct Document::Layout {
    Laid header;
    Laid footer;
    std::optional<Laid> cover;
    std::vector<Slice> slices;
    std::vector<std::vector<Placed>> body;
    QSizeF pageSize;
    qreal footerTop = 0;

    size_t pageCount() const { return body.size() + (cover ? 1 : 0); }
};

QByteArray Document::render(LayoutTrace* trace) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    render(buffer, trace);
    return bytes;
}

void Document::render(QIODevice& out, LayoutTrace* trace) const {
    const Layout layout = layOut();
    const size_t parts = layout.pageCount() < kLeastPagesInParts
                             ? 1
                             : std::max<size_t>(1, std::min(freeParts(), layout.pageCount() / kPagesPerPart));
    if (parts > 1) renderInParts(layout, parts, out, trace);
    else renderPages(layout, 0, layout.pageCount(), out, trace, 0, 1);
}

// One part a core the pool has idle, but for one core left to the pool's own
// work (pictures decoded ahead of the pages, streams deflated): on two cores a
// document is drawn in one part, as parts would only take from the pictures.
size_t Document::freeParts() const {
    const QThreadPool& pool = *QThreadPool::globalInstance();
    const int idle = std::min(pool.maxThreadCount() - pool.activeThreadCount(), pool.maxThreadCount() - 1);
    return std::max<size_t>(1, std::min(mostParts_, size_t(std::max(idle, 0))));
}

void Document::renderInParts(const Layout& layout, size_t parts, QIODevice& out, LayoutTrace* trace) const {
    std::vector<Part> list(parts);
    for (size_t k = 0; k < parts; ++k) {
        list[k].first = layout.pageCount() * k / parts;
        list[k].last = layout.pageCount() * (k + 1) / parts;
    }
    // A page's pieces are drawn by its part's thread alone; what a piece holds
    // that serves one thread only (shaped text) it makes again on another.
    const auto draw = [this, &layout, trace, &list](size_t k) {
        Part& part = list[k];
        try {
            if (!part.file.open()) throw std::runtime_error("cannot make a temporary file for a part of the PDF");
            renderPages(layout, part.first, part.last, part.file, trace ? &part.trace : nullptr, int(k), list.size());
            if (!part.file.flush()) throw std::runtime_error("cannot write a part of the PDF");
        } catch (...) {
            part.error = std::current_exception();
        }
        part.ticket->done.set_value();
    };
    for (size_t k = 1; k < parts; ++k)
        QThreadPool::globalInstance()->start([draw, k, ticket = list[k].ticket] {
            if (ticket->taken.exchange(true)) return;
            // While this thread draws, the pool may start another for its
            // other work: the pictures of the pages, decoded ahead.
            QThreadPool::globalInstance()->releaseThread();
            draw(k);
            QThreadPool::globalInstance()->reserveThread();
        });
    list[0].ticket->taken = true;
    draw(0);
    // A part no pool thread has taken is drawn here, so a document never
    // waits for the pool (perhaps busy with its own pictures) to find a thread.
    for (size_t k = 1; k < parts; ++k)
        if (!list[k].ticket->taken.exchange(true)) draw(k);
    for (const Part& part : list) part.ticket->done.get_future().wait();
    QStringList files;
    for (const Part& part : list) {
        if (part.error) std::rethrow_exception(part.error);
        files.push_back(part.file.fileName());
        if (trace) trace->insert(trace->end(), part.trace.begin(), part.trace.end());
    }
    joinParts(files, out);
}

void Document::renderPages(const Layout& layout, size_t first, size_t last, QIODevice& out, LayoutTrace* trace,
                           int part, size_t parts) const {
    // Qt's writer names glyphs by the font's first character for them and
    // rounds page sizes, so its file is finished in a second pass.
    QTemporaryFile written(QDir::tempPath() + QStringLiteral("/tarvo-XXXXXX.pdf"));
    if (!written.open()) throw std::runtime_error("cannot make a temporary file for the PDF");
    DrawnText drawn;
    // The parts drawn at once share what the pictures' bytes may hold in memory.
    EmbeddedJpegs jpegs(EmbeddedJpegs::kMostHeldBytes / qint64(parts));
    {
        FontFacts fonts;
        const FontFacts::Scope fontScope(fonts);
        const DrawnText::Scope scope(drawn);
        const EmbeddedJpegs::Scope jpegScope(jpegs);
        const StoredDeflate::Scope deflateScope;
        paint(layout, first, last, written, trace);
    }
    if (!written.flush()) throw std::runtime_error("cannot write the PDF's temporary file");
    finishPdf(written.fileName(), drawn, layout.pageSize, out, part, &jpegs);
}

Document::Layout Document::layOut() const {
    FontFacts fonts;
    const FontFacts::Scope fontScope(fonts);
    // Text shaped on one thread is shaped again by any other that draws it:
    // a document drawn in one part is laid out on the thread that draws it.
    std::optional<OnThisThreadAlone> alone;
    if (freeParts() == 1) alone.emplace();
    Layout layout;
    const qreal width = format_.contentWidth();
    // An absent header or footer takes no room (a default size is -1 high).
    const Laid nothing{QSizeF(0, 0), {}, {}};
    layout.header = header_ ? header_->lay(width) : nothing;
    layout.footer = footer_ ? footer_->lay(width) : nothing;
    if (cover_) layout.cover = cover_->lay(width);

    std::vector<Slice>& slices = layout.slices;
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
    Pages pages(format_, layout.header.size.height(), format_.isRoll() ? 0 : layout.footer.size.height());
    for (size_t k = 0; k < slices.size(); ++k) {
        if (breaksBefore.count(k)) pages.breakPage();
        pages.place(slices[k], kept[k]);
    }
    layout.body = std::move(pages.pages());
    const qreal footerHeight = layout.footer.size.height();
    layout.footerTop = format_.isRoll() ? pages.y() : format_.size.height() - format_.margins.bottom() - footerHeight;
    layout.pageSize = format_.isRoll()
                          ? QSizeF(format_.size.width(), layout.footerTop + footerHeight + format_.margins.bottom())
                          : format_.size;
    return layout;
}

void Document::paint(const Layout& layout, size_t first, size_t last, QIODevice& out, LayoutTrace* trace) const {
    const QRectF pageRect(QPointF(0, 0), layout.pageSize);
    const QRectF contentRect = pageRect.marginsRemoved(format_.margins);

    QPdfWriter writer(&out);
    writer.setResolution(72);
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("tarvo"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(layout.pageSize, QPageSize::Point, {}, QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("The PDF writer could not start a page");
    painter.setRenderHint(QPainter::TextAntialiasing);
    const auto decorate = [&](const PagePainter& decor) {
        if (!decor) return;
        painter.save();
        decor(painter, pageRect, contentRect);
        painter.restore();
    };
    const size_t coverPages = layout.cover ? 1 : 0;
    for (size_t page = first; page < last; ++page) {
        if (page > first) writer.newPage();
        decorate(underlay_);
        const int number = int(page);
        if (page < coverPages) {
            paintPiece(painter, {&*layout.cover, contentRect.topLeft()}, number, trace);
        } else {
            if (header_) paintPiece(painter, {&layout.header, contentRect.topLeft()}, number, trace);
            for (const Placed& piece : layout.body[page - coverPages]) paintPiece(painter, piece, number, trace);
            if (footer_)
                paintPiece(painter, {&layout.footer, QPointF(format_.margins.left(), layout.footerTop)}, number, trace);
        }
        decorate(overlay_);
    }
    if (!painter.end()) throw std::runtime_error("The PDF writer could not finish the document");
}

}  // namespace printing
