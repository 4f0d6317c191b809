// Writes the ware-list documents of sample wares into DIR, as PDF and as a
// PNG of the first page, for a look by eye: ware_list_screenshots DIR
#include <QFile>
#include <QGuiApplication>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "printing/ware_list/ticket_pdf_api.h"
#include "support/screenshot_kit.h"
#include "ware_list_fixtures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir out = screenshots::outputFolder(argc, argv, "ware_list_screenshots");
    std::vector<model::Ware> wares = ware_list_fixtures::wares(24, 3);
    wares[1].discount = 15;
    wares[4].wareName = "کالایی با نامی بلند که در دو سطر جا می‌گیرد";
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
    for (size_t i = 0; i < std::size(serials); ++i) wares[i].serial = serials[i];
    const QByteArray labels = printing::TicketPdfApi(wares, settings, invoice_fixtures::shop()).render();
    QFile labelFile(out.filePath(QStringLiteral("labels.pdf")));
    if (!labelFile.open(QIODevice::WriteOnly) || labelFile.write(labels) != labels.size()) return 1;
    pdf_probe::renderPage(labels, out.filePath(QStringLiteral("labels-1")));
    return 0;
}
