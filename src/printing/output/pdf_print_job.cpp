/*
 * Prints PDF bytes by staging them in a temporary file, loading that file as a document and
 * painting its pages on the printer as bands of picture. One SheetWriter serves the whole job and
 * carries the vertical position from band to band; a sheet ends where a new document page starts
 * or where the next band would not fit.
 */
#include "pdf_print_job.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>

namespace printing {

namespace {

// Sharp enough for receipts and sheets, small enough per band.
constexpr qreal kMostDotsPerInch = 300;
constexpr int kBandHeight = 512;

void loadInto(QPdfDocument& document, QTemporaryFile& file, const QByteArray& pdf) {
    // Flushed before the load below, which reads the file by its name and would miss bytes still
    // held in this object's buffer.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        throw PrintError("cannot stage the document for printing: " + file.errorString().toStdString());
    if (document.load(file.fileName()) != QPdfDocument::Error::None || document.pageCount() == 0)
        throw PrintError("the document to print is no readable PDF");
}

// Keeps references to the printer and painter, so both must outlive it. The paper's size is read
// once, in the printer's dots.
class SheetWriter {
public:
    SheetWriter(QPrinter& printer, QPainter& painter)
        : printer_(printer), painter_(painter), paper_(printer.pageRect(QPrinter::DevicePixel)) {}

    // Draws one page of the document from the top of a fresh sheet.
    void page(QPdfDocument& document, int index, bool first) {
        if (!first) newSheet();
        const QSizeF points = document.pagePointSize(index);
        const qreal deviceDpi = printer_.resolution();
        // Capped at 1, so a narrow page is not enlarged. A page 144 points wide needs 1200 dots at
        // 600 dpi; on paper 900 dots wide fit is 0.75, the page is rendered at 225 dpi as 450
        // pixels, and toDevice 2 brings those back to 900 dots.
        const qreal fit = std::min<qreal>(1, paper_.width() / (points.width() / 72 * deviceDpi));
        const qreal renderDpi = std::min(kMostDotsPerInch, deviceDpi) * fit;
        const QSize pixels = (points / 72 * renderDpi).toSize();
        const qreal toDevice = deviceDpi * fit / renderDpi;
        for (int top = 0; top < pixels.height(); top += kBandHeight) {
            const int height = std::min(kBandHeight, pixels.height() - top);
            QPdfDocumentRenderOptions options;
            options.setScaledSize(pixels);
            // The scaled size is that of the whole page and the clip picks the band out of it, so
            // the bands share one scale and meet at their edges.
            options.setScaledClipRect(QRect(0, top, pixels.width(), height));
            const QImage band = document.render(index, QSize(pixels.width(), height), options);
            const qreal bandHeight = height * toDevice;
            // An empty sheet takes the band whatever its height, so no blank sheet goes out ahead
            // of it.
            if (y_ > 0 && y_ + bandHeight > paper_.height()) newSheet();
            painter_.drawImage(QRectF(0, y_, pixels.width() * toDevice, bandHeight), band);
            y_ += bandHeight;
        }
    }

private:
    void newSheet() {
        if (!printer_.newPage()) throw PrintError("the printer refused a further page");
        y_ = 0;
    }

    QPrinter& printer_;
    QPainter& painter_;
    QRectF paper_;
    qreal y_ = 0;
};

}  // namespace

void printPdf(QPrinter& printer, const QByteArray& pdf) {
    QPdfDocument document;
    QTemporaryFile staged;
    // Loaded before the painter begins, so bytes that are no PDF start no print job.
    loadInto(document, staged, pdf);
    if (!printer.isValid()) throw PrintError("the printer is not valid");
    QPainter painter;
    if (!painter.begin(&printer)) throw PrintError("the printer refused the job");
    SheetWriter sheets(printer, painter);
    for (int index = 0; index < document.pageCount(); ++index) sheets.page(document, index, index == 0);
    if (!painter.end()) throw PrintError("the printer could not finish the job");
}

}  // namespace printing
