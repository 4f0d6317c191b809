#include "pdf_joiner.h"

#include <QFile>
#include <QSaveFile>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

#include "pdf_api.h"
#include "printing/layout/device_pipeline.h"

namespace printing {

void joinPdfFiles(const QStringList& inputs, const QString& output) {
    // The source documents must stay open until the result is written: their
    // pages are copied from them as it is written.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF joined;
    joined.emptyPDF();
    QPDFPageDocumentHelper pages(joined);
    for (const QString& input : inputs) {
        auto source = std::make_unique<QPDF>();
        source->setSuppressWarnings(true);
        try {
            source->processFile(QFile::encodeName(input).constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*source).getAllPages())
                pages.addPage(page, false);
        } catch (const std::exception& e) {
            throw DocumentFileError("cannot read the PDF " + input.toStdString() + ": " + e.what());
        }
        sources.push_back(std::move(source));
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        throw DocumentFileError("cannot write " + output.toStdString() + ": " + file.errorString().toStdString());
    try {
        DevicePipeline pipeline(file);
        QPDFWriter writer(joined);
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (const std::exception& e) {
        throw DocumentFileError("cannot join into " + output.toStdString() + ": " + e.what());
    }
    if (!file.commit())
        throw DocumentFileError("cannot write " + output.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace printing
