#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "block.h"
#include "layout_trace.h"
#include "page_format.h"

namespace printing {

// Paints what lies under or over a page's pieces (a background, a
// watermark), given the whole page and its content area.
using PagePainter = std::function<void(QPainter&, const QRectF& page, const QRectF& content)>;

// A document of one page format: the body flows from page to page, and a
// header and a footer (when given) stand at the top and the foot of every
// page. A cover (when given) is a page of its own before all others, without
// header or footer. A roll document is
// one page as tall as body and footer together, measured before the page is
// opened. Nothing here touches widgets, so documents may be made on a worker.
// A long document may be drawn in parts at once, each part a run of the
// pages of one layout drawn on a thread of its own, and the parts joined.
class Document {
public:
    explicit Document(PageFormat format, QString title = {});

    void add(BlockPtr block) { body_.push_back(std::move(block)); }
    // The next block added starts on a new page.
    void breakPage() { breaks_.insert(body_.size()); }
    void setHeader(BlockPtr header) { header_ = std::move(header); }
    void setFooter(BlockPtr footer) { footer_ = std::move(footer); }
    void setCover(BlockPtr cover) { cover_ = std::move(cover); }
    void setUnderlay(PagePainter painter) { underlay_ = std::move(painter); }
    void setOverlay(PagePainter painter) { overlay_ = std::move(painter); }
    // At most this many parts drawn at once (by default kMostParts), and no
    // more than there are threads free to draw them. One draws the document
    // on the calling thread alone.
    void setMostParts(size_t parts) { mostParts_ = std::max<size_t>(parts, 1); }

    // The PDF bytes; with a trace, also where every named piece went.
    QByteArray render(LayoutTrace* trace = nullptr) const;
    // Writes the PDF into an open device as the pages are drawn, so a long
    // document of pictures is never held in memory whole.
    void render(QIODevice& out, LayoutTrace* trace = nullptr) const;

    // How many pages a part of a document drawn in parts holds at least.
    static constexpr size_t kPagesPerPart = 8;
    // As many parts as the machine has cores, up to this many.
    static constexpr size_t kMostParts = 8;
    // A shorter document is drawn in one part: each part's own fonts, warmed
    // on its thread, and the pages it finishes last while the others wait
    // cost as much as a few hundred pages of drawing, and a catalogue of
    // large photos keeps every core busy decoding them anyway.
    static constexpr size_t kLeastPagesInParts = 200;

private:
    struct Layout;

    // The pieces laid out at the content width and placed on the pages.
    Layout layOut() const;
    // How many parts there are threads free to draw.
    size_t freeParts() const;
    // Paints pages [first, last) of the layout (the cover, when there is one,
    // being the first) as Qt's writer writes them, into a finished PDF: part
    // `part` of `parts` drawn at once.
    void renderPages(const Layout& layout, size_t first, size_t last, QIODevice& out, LayoutTrace* trace, int part,
                     size_t parts) const;
    void paint(const Layout& layout, size_t first, size_t last, QIODevice& out, LayoutTrace* trace) const;
    // Draws the parts on Qt's pool, the calling thread drawing the first and
    // any part no pool thread has taken yet, and joins them into `out`. Every
    // part draws from the one layout, each piece on one thread alone.
    void renderInParts(const Layout& layout, size_t parts, QIODevice& out, LayoutTrace* trace) const;

    PageFormat format_;
    QString title_;
    std::vector<BlockPtr> body_;
    std::set<size_t> breaks_;
    BlockPtr header_;
    BlockPtr footer_;
    BlockPtr cover_;
    PagePainter underlay_;
    PagePainter overlay_;
    size_t mostParts_;
};

}  // namespace printing
