// Writes the ware-list documents of sample wares into DIR, as PDF and as a
// PNG of the first page, for a look by eye: ware_list_screenshots DIR
#include <QFile>
#include <QGuiApplication>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/ware_list/catalog2_pdf_api.h"
#include "printing/ware_list/catalog3_pdf_api.h"
#include "printing/ware_list/catalog_pdf_api.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "printing/ware_list/ticket_pdf_api.h"
#include "support/screenshot_kit.h"
#include "ware_list_fixtures.h"

namespace {

// Returns false when the file cannot be opened or takes fewer bytes than the PDF has. The page
// picture is drawn from the bytes in memory, so the file need not be closed first.
bool write(const QDir& out, const QString& name, const QByteArray& pdf) {
    QFile file(out.filePath(name + QStringLiteral(".pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return false;
    pdf_probe::renderPage(pdf, out.filePath(name + QStringLiteral("-1")));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs a running GUI application object before fonts can be used to lay out text.
    QGuiApplication app(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "ware_list_screenshots");
    // Eight wares in each of three groups. The edits below use fixed indexes up to 7, so the count
    // must not drop under eight.
    std::vector<model::Ware> wares = ware_list_fixtures::wares(24, 3);
    wares[1].discount = 15;
    wares[4].wareName = "کالایی با نامی بلند که در دو سطر جا می‌گیرد";
    // Wrapped beside a long price, it keeps clear of it.
    wares[7].wareName = "شامپو ضدشوره مردانه Clear مدل آقایان حجم 400ml در بطری";
    wares[7].sale = 2450000;
    model::PrintSettings settings = ware_list_fixtures::portraitA4();
    settings.tableBackgroundColor = 0xFFF5F7FF;
    const QByteArray pdf = printing::SimplePdfApi(wares, settings, invoice_fixtures::shop()).render();
    QFile file(out.filePath(QStringLiteral("simple-list.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return 1;
    pdf_probe::renderPage(pdf, out.filePath(QStringLiteral("simple-list-1")));
    // Labels with serials, one of which Code 128 cannot carry.
    for (auto& [key, shown] : *settings.showMap) shown = key == "serial" || shown;
    settings.tableBackgroundColor.reset();
    const char* serials[] = {"ABC-12345", "WARE-2024-000123", "12345678901234567890123456", "", "۱۲۳۴", "کالا۱۲"};
    // Only the first six wares get these serials; the rest keep the ones made from their price.
    for (size_t i = 0; i < std::size(serials); ++i) wares[i].serial = serials[i];
    const QByteArray labels = printing::TicketPdfApi(wares, settings, invoice_fixtures::shop()).render();
    QFile labelFile(out.filePath(QStringLiteral("labels.pdf")));
    if (!labelFile.open(QIODevice::WriteOnly) || labelFile.write(labels) != labels.size()) return 1;
    pdf_probe::renderPage(labels, out.filePath(QStringLiteral("labels-1")));

    // The custom table with every column, and the catalogues with pictures.
    settings.tableBackgroundColor.reset();
    for (auto& [key, shown] : *settings.showMap) shown = true;
    for (size_t i = 0; i < wares.size(); ++i) {
        // Wares 0, 3, 6 and so on have an empty description, so filled and empty cells stand side
        // by side.
        wares[i].description = i % 3 ? "شرح کوتاه کالا" : "";
        wares[i].sale2 = int(1200 * (i + 1));
        wares[i].imagePath = ware_list_fixtures::samplePicture(out, int(i)).toStdString();
    }
    // Picture numbers 30 and 31 lie beyond the 0 to 23 used by the loop above, so these extra
    // pictures do not share a number with a ware's own.
    wares[0].images = std::vector<std::string>{ware_list_fixtures::samplePicture(out, 30).toStdString(),
                                               ware_list_fixtures::samplePicture(out, 31).toStdString()};
    // One ware goes without a picture, to show how the layouts deal with the empty place.
    wares[2].imagePath.reset();
    const auto shop = invoice_fixtures::shop();
    // Each later step runs only while ok holds, so the first failure skips the remaining documents
    // and ends the program with 1.
    bool ok = write(out, "custom-table", printing::CustomPdfApi(wares, settings, shop, {}).render());
    ok = ok && write(out, "catalog-1", printing::CatalogPdfApi(wares, settings, shop).render());
    ok = ok && write(out, "catalog-2", printing::Catalog2PdfApi(wares, settings, shop, {}).render());
    settings.isCircle.reset();
    settings.itemBackgroundColor = 0xFFF1F4F8;
    ok = ok && write(out, "catalog-3", printing::Catalog3PdfApi(wares, settings, shop).render());
    // The settings object is carried along and changed step by step: this last catalogue also has
    // the item colour and the unset isCircle from the one before it. Moving a block changes the
    // look of those after it.
    settings.separateGroups = false;
    ok = ok && write(out, "catalog-1-flat", printing::CatalogPdfApi(wares, settings, shop).render());
    return ok ? 0 : 1;
}
