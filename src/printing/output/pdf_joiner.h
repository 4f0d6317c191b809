#pragma once

#include <QString>
#include <QStringList>

namespace printing {

// Joins PDF files, page after page in the order given, into one file. Each
// page is copied as it stands, with its own size and its drawing kept as
// vectors, so a landscape or A3 page is never cut. The file is written whole
// or not at all; throws DocumentFileError when an input cannot be read and
// services::FileNotSaved when the result cannot be written.
void joinPdfFiles(const QStringList& inputs, const QString& output);

}  // namespace printing
