#include "pdf_joiner.h"

#include <QSaveFile>

#include "pdf_api.h"
#include "printing/layout/pdf_finish.h"

namespace printing {

void joinPdfFiles(const QStringList& inputs, const QString& output) {
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        throw DocumentFileError("cannot write " + output.toStdString() + ": " + file.errorString().toStdString());
    try {
        joinPdf(inputs, file);
    } catch (const std::exception& e) {
        throw DocumentFileError("cannot join into " + output.toStdString() + ": " + e.what());
    }
    if (!file.commit())
        throw DocumentFileError("cannot write " + output.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace printing
