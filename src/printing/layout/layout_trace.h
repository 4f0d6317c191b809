#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace printing {

// Where each named piece of a document went: for tests that check page
// breaks, repeated heads and footers without reading the PDF.
struct TraceEntry {
    int page = 0;  // from 0
    QString tag;
    QRectF rect;   // in points on its page
};

using LayoutTrace = std::vector<TraceEntry>;

}  // namespace printing
