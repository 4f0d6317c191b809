#pragma once

#include <QIODevice>
#include <QSizeF>
#include <QString>

#include "drawn_text.h"

namespace printing {

// Finishes the PDF that Qt's writer left at a path, writing the result into
// `out`: every font's text map says what its glyphs were drawn for (so copied
// text is the printed text), every embedded subset carries a subset tag, and
// every page is exactly the size asked for, where the writer rounds it to
// whole points. Throws std::runtime_error when the file cannot be read or
// written.
void finishPdf(const QString& writtenPath, const DrawnText& drawn, const QSizeF& pageSize, QIODevice& out);

}  // namespace printing
