#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "block.h"
#include "layout_trace.h"
#include "page_format.h"

namespace printing {

// A document of one page format: the body flows from page to page, and a
// footer (when given) stands at the foot of every page. A roll document is
// one page as tall as body and footer together, measured before the page is
// opened. Nothing here touches widgets, so documents may be made on a worker.
class Document {
public:
    explicit Document(PageFormat format, QString title = {});

    void add(BlockPtr block) { body_.push_back(std::move(block)); }
    void setFooter(BlockPtr footer) { footer_ = std::move(footer); }

    // The PDF bytes; with a trace, also where every named piece went.
    QByteArray render(LayoutTrace* trace = nullptr) const;

private:
    PageFormat format_;
    QString title_;
    std::vector<BlockPtr> body_;
    BlockPtr footer_;
};

}  // namespace printing
