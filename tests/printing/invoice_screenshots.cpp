// Writes the invoice of a sample bill in every paper format into DIR, as PDF
// and as a PNG of each page, for a look by eye: invoice_screenshots DIR
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/invoice_picture.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/output/pdf_print_job.h"
#include "support/screenshot_kit.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "invoice_screenshots");
    const struct {
        const char* key;
        int lines;
    } documents[] = {{"p80mm", 6}, {"p72mm", 6}, {"p57mm", 6}, {"pA5", 6}, {"pA4", 60}};
    for (const auto& d : documents) {
        model::Bill bill = invoice_fixtures::billOfLines(d.lines);
        // A name that wraps in its column, beside the quantity.
        (*bill.purchases)[1].wareName = "شامپو ضدشوره مردانه Clear مدل آقایان حجم 400ml در بطری";
        const printing::PdfInvoiceApi api(bill, invoice_fixtures::shop());
        const QByteArray pdf = api.generate(printing::invoiceFormatOf(d.key)).bytes;
        QFile file(out.filePath(QStringLiteral("invoice-%1.pdf").arg(d.key)));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return 1;
        const int pages = int(pdf_probe::pageSizes(pdf).size());
        for (int page = 1; page <= pages; ++page)
            pdf_probe::renderPage(pdf, out.filePath(QStringLiteral("invoice-%1-%2").arg(d.key).arg(page)), page);
    }
    // The invoice picture, wide and in a narrow window.
    for (const qreal width : {printing::InvoicePicture::kWidestWidth, qreal(420)}) {
        const printing::InvoicePicture picture(invoice_fixtures::billOfLines(6), invoice_fixtures::shop());
        if (!picture.render(width).save(out.filePath(QStringLiteral("invoice-picture-%1.png").arg(width)))) return 1;
    }

    // The 80 mm roll as direct printing puts it on an A4 printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("printed-p80mm.pdf")));
    printing::printPdf(printer, printing::PdfInvoiceApi(invoice_fixtures::billOfLines(6), invoice_fixtures::shop())
                                    .generatePdf80()
                                    .bytes);
    QFile printed(printer.outputFileName());
    if (!printed.open(QIODevice::ReadOnly)) return 1;
    pdf_probe::renderPage(printed.readAll(), out.filePath(QStringLiteral("printed-p80mm")));
    return 0;
}
