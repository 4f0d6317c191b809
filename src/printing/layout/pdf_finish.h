#pragma once

#include <QIODevice>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "drawn_text.h"
#include "embedded_jpegs.h"

namespace printing {

// Finishes the PDF that Qt's writer left at a path, writing the result into
// `out`: every font's text map says what its glyphs were drawn for (so copied
// text is the printed text), every embedded subset carries a subset tag, and
// every page is exactly the size asked for, where the writer rounds it to
// whole points; and the stand-ins of the JPEGs (when given) hold their
// pictures' bytes. The parts of one document drawn apart give their numbers, so
// their subsets are tagged apart too. The file is copied object by object, only
// those objects read that change, so the pass costs little more than the copy.
// Throws std::runtime_error when the file cannot be read or written.
void finishPdf(const QString& writtenPath, const DrawnText& drawn, const QSizeF& pageSize, QIODevice& out,
               int part = 0, const EmbeddedJpegs* jpegs = nullptr);

// Writes the pages of the PDF files, file after file, into `out` as one
// document, each page copied as it stands (its size, its drawing kept as
// vectors). Throws std::runtime_error naming a file that cannot be read, or
// when the result cannot be written.
void joinPdf(const QStringList& inputs, QIODevice& out);

// Joins the parts of one document drawn apart, as finishPdf left them, into
// one document with the first part's catalogue: each object copied as it
// stands, its references moved past the parts before it. Throws
// std::runtime_error when a part cannot be read or the result written.
void joinParts(const QStringList& inputs, QIODevice& out);

}  // namespace printing
