#include "pdf_joiner.h"

#include <QFile>
#include <QSaveFile>
#include <memory>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

#include "pdf_api.h"

namespace printing {

namespace {

// Hands qpdf's output to a file that is kept only when all of it is written.
class SaveFilePipeline final : public Pipeline {
public:
    explicit SaveFilePipeline(QSaveFile& file) : Pipeline("save file", nullptr), file_(file) {}
    void write(unsigned char const* data, size_t length) override {
        if (file_.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
            throw DocumentFileError("cannot write " + file_.fileName().toStdString() + ": " +
                                    file_.errorString().toStdString());
    }
    void finish() override {}

private:
    QSaveFile& file_;
};

}  // namespace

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
        SaveFilePipeline pipeline(file);
        QPDFWriter writer(joined);
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (const DocumentFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw DocumentFileError("cannot join into " + output.toStdString() + ": " + e.what());
    }
    if (!file.commit())
        throw DocumentFileError("cannot write " + output.toStdString() + ": " + file.errorString().toStdString());
}

}  // namespace printing
