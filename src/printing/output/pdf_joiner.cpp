/*
 * Joins inside a whole-file write and turns a standard exception of the join into
 * DocumentFileError there, so failures of the surrounding write keep their own type.
 */
#include "pdf_joiner.h"

#include "pdf_api.h"
#include "printing/layout/pdf_finish.h"
#include "services/files/whole_file.h"

namespace printing {

void joinPdfFiles(const QStringList& inputs, const QString& output) {
    services::writeWholeFile(output, [&](QIODevice& file) {
        try {
            joinPdf(inputs, file);
        } catch (const std::exception& e) {
            throw DocumentFileError("cannot join into " + output.toStdString() + ": " + e.what());
        }
    });
}

}  // namespace printing
