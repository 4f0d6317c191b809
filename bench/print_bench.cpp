// The invoice PDF against Qt's rich-text route: the same invoice as an HTML
// table in a QTextDocument printed to PDF. Prints one table of median times
// and their ratio; the targets are 50 ms for the 80 mm roll of 100 lines and
// 1 s for the A4 sheet of 1,000 lines, and faster than the reference.
// Then the ware lists: the picture catalogue of 1,000 and 10,000 wares, each
// with a photo of its own (700 pixels JPEG, as the application keeps them),
// and of 1,000 wares with 1,600-pixel photos, which it decodes, shrinks and
// encodes again, against decoding every photo once as the catalogue would
// decode it, on the same threads, with the peak memory of each; and the custom table of 10,000
// rows against the same table through rich text. Targets: 1 s, 10 s and
// 300 MB for the catalogues. The 1,000 catalogue is drawn again, warm, in one
// part and in two, three and four parts at once; the 10,000 one is read and
// written again as its parts would be joined.
//   print_bench [--runs N] [--wares-only]
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/number_words.h"
#include "common/time/record_date.h"
#include "printing/invoice/invoice_forms.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/layout/page_format.h"
#include "printing/print_fonts.h"
#include "verdicts.h"
#include "ware_list_bench.h"

namespace {

model::Bill benchBill(int lines) {
    model::User customer;
    customer.name = "رضا";
    customer.lastName = "کریمی";
    customer.nickName = "آقا رضا";
    customer.phone = "09121234567";
    model::Bill bill;
    bill.billNumber = 1045;
    bill.billDate = common::toRecordDate(QDateTime::currentDateTime());
    bill.customer = customer;
    std::vector<model::Purchase> purchases;
    for (int i = 0; i < lines; ++i) {
        model::Purchase line;
        line.wareName = "کالای شماره " + std::to_string(i + 1);
        line.unit = "piece";
        line.sale = model::Number(int64_t(85000 + 1000 * (i % 7)));
        line.quantity = model::Number(int64_t(1 + i % 3));
        purchases.push_back(line);
    }
    bill.purchases = purchases;
    return bill;
}

printing::InvoiceShop benchShop() {
    return {"فروشگاه تارو", "کد ۱۲۳", "لوازم خانگی", "تهران، خیابان انقلاب", "02166554433", "09350001122",
            {}, {}, {}, "﷼", "آدرس فروشگاه", "شماره تلفن", "تاریخ ایجاد", QDateTime::currentDateTime()};
}

// The same invoice through Qt's rich text: a title, the information lines,
// the items table and the totals, laid out and printed by QTextDocument.
QByteArray richTextInvoice(const model::Bill& bill, const printing::InvoiceShop& shop, bool roll) {
    QString html = QStringLiteral("<html><body dir='rtl'><h3 align='center'>%1</h3><p align='center'>%2<br>%3</p>")
                       .arg(shop.shopName, shop.shopCode, shop.description);
    html += QStringLiteral("<p>شماره فاکتور: %1<br>طرف حساب: %2<br>تاریخ فاکتور: %3<br>تاریخ تسویه: %4</p>")
                .arg(printing::InvoiceForms::billNumber(bill), printing::InvoiceForms::counterparty(bill),
                     printing::InvoiceForms::invoiceDate(bill), printing::InvoiceForms::dueDate(bill));
    html += QStringLiteral("<table width='100%' cellpadding='3'><thead><tr bgcolor='#E0E0E0'><th>#</th><th>نام کالا</th>"
                           "<th>تعداد</th>");
    if (!roll) html += QStringLiteral("<th>قیمت واحد</th>");
    html += QStringLiteral("<th>جمع</th></tr></thead>");
    for (size_t i = 0; i < bill.purchases->size(); ++i) {
        const model::Purchase& line = (*bill.purchases)[i];
        html += QStringLiteral("<tr%1><td>%2</td><td>%3</td><td>%4</td>")
                    .arg(i % 2 == 0 ? QStringLiteral(" bgcolor='#E8EAF6'") : QString(),
                         printing::InvoiceForms::lineNumber(i), QString::fromStdString(*line.wareName),
                         printing::InvoiceForms::quantity(line));
        if (!roll) html += QStringLiteral("<td>%1</td>").arg(common::addSeparator(line.sale->toDouble()));
        html += QStringLiteral("<td align='left'>%1</td></tr>").arg(common::addSeparator(line.sum()));
    }
    const double payable = bill.payable().toDouble();
    html += QStringLiteral("</table><hr><p>جمع خرید: %1<br><b>قابل پرداخت: %2</b><br>%3</p><p align='center'>%4<br>%5</p>"
                           "</body></html>")
                .arg(common::addSeparator(bill.purchasesSum().toDouble()), common::addSeparator(payable),
                     common::amountInWords(payable), shop.address, shop.phoneNumber);

    QTextDocument document;
    document.setDefaultFont(printing::PrintFonts::font(printing::FontRole::base, 11));
    document.setHtml(html);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins({});
    const qreal width = (roll ? 80 : 210) * printing::kPointsPerMm;
    if (roll) {
        document.setTextWidth(width);
        writer.setPageSize(QPageSize(QSizeF(width, document.size().height()), QPageSize::Point));
    } else {
        writer.setPageSize(QPageSize(QPageSize::A4));
    }
    document.print(&writer);
    return bytes;
}

double medianMs(int runs, const std::function<QByteArray()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (bytes.isEmpty()) std::fprintf(stderr, "empty document\n");
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    bench::flushEachLine();
    bench::printMachineLoad("start");
    int runs = 7;
    bool waresOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--wares-only") == 0) waresOnly = true;
    }
    if (waresOnly) return ware_list_bench::run(benchShop());

    struct Workload {
        const char* name;
        int lines;
        printing::InvoiceFormat format;
        double targetMs;
    };
    const Workload workloads[] = {{"invoice 80 mm, 100 lines", 100, printing::InvoiceFormat::roll80, 50},
                                  {"invoice A4, 1,000 lines", 1000, printing::InvoiceFormat::a4, 1000}};

    std::printf("%-26s %12s %14s %8s %10s %s\n", "workload", "ours (ms)", "rich text (ms)", "ratio", "target", "");
    for (const Workload& w : workloads) {
        const model::Bill bill = benchBill(w.lines);
        const printing::InvoiceShop shop = benchShop();
        const printing::PdfInvoiceApi api(bill, shop);
        api.generate(w.format);  // fonts and caches warm
        const double ours = medianMs(runs, [&] { return api.generate(w.format).bytes; });
        const bool roll = w.format != printing::InvoiceFormat::a4;
        const double reference = medianMs(runs, [&] { return richTextInvoice(bill, shop, roll); });
        std::printf("%-26s %12.1f %14.1f %8.2f %7.0f ms %s; %s\n", w.name, ours, reference, ours / reference,
                    w.targetMs, bench::withinMs(ours, w.targetMs).c_str(),
                    bench::against(ours, reference, "rich text").c_str());
    }
    std::printf("\nratio: our time over the rich-text route's, median of %d runs each, in this process\n\n", runs);
    const int result = ware_list_bench::run(benchShop());
    bench::printMachineLoad("end");
    return result;
}
