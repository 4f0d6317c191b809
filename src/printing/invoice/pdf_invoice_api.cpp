/*
 * Puts the parts made by InvoiceLayout into a Document and renders it to PDF bytes. Rolls and
 * sheets take separate paths: a roll is one long page whose parts shrink with the paper, a sheet
 * has a fixed size and may run over several pages. Both end by returning the bytes with the
 * problems the picture loader has gathered by then.
 */
#include "pdf_invoice_api.h"

#include "invoice_layout.h"
#include "printing/layout/document.h"
#include "printing/layout/page_format.h"
#include "printing/layout/simple_blocks.h"

namespace printing {

namespace {

struct RollSpec {
    qreal widthMm;
    qreal scale;
};

// The default branch serves the 80 mm roll, the full size that the other scales are measured
// against.
RollSpec rollSpec(InvoiceFormat format) {
    switch (format) {
        case InvoiceFormat::roll72: return {72, 0.85};
        case InvoiceFormat::roll57: return {57, 0.7};
        default: return {80, 1};
    }
}

bool isRoll(InvoiceFormat format) {
    return format == InvoiceFormat::roll80 || format == InvoiceFormat::roll72 || format == InvoiceFormat::roll57;
}

QString documentTitle(const model::Bill& bill) {
    return bill.billNumber ? QStringLiteral("Invoice %1").arg(*bill.billNumber) : QStringLiteral("Invoice");
}

}  // namespace

// "p80mm" has no test of its own; it reaches the last return like an unknown key.
InvoiceFormat invoiceFormatOf(const QString& key) {
    if (key == u"p72mm") return InvoiceFormat::roll72;
    if (key == u"p57mm") return InvoiceFormat::roll57;
    if (key == u"pA4") return InvoiceFormat::a4;
    if (key == u"pA5") return InvoiceFormat::a5;
    return InvoiceFormat::roll80;
}

PdfInvoiceApi::PdfInvoiceApi(model::Bill bill, InvoiceShop shop) : bill_(std::move(bill)), shop_(std::move(shop)) {}

InvoicePdf PdfInvoiceApi::generate(InvoiceFormat format, LayoutTrace* trace) const {
    // Made anew for each call, so the problems returned belong to this invoice alone.
    PictureLoader pictures;
    const InvoiceLayout parts(bill_, shop_, pictures);
    const qreal mm = kPointsPerMm;
    if (isRoll(format)) {
        const RollSpec spec = rollSpec(format);
        Document document(PageFormat::roll(spec.widthMm, {5, 5 * mm, 5, 5 * mm}), documentTitle(bill_));
        document.add(parts.rollTitle(spec.scale));
        // The table's own factor of 0.8 is multiplied by the roll's scale: 0.8 * 0.7 = 0.56 on the
        // 57 mm roll.
        document.add(parts.infoTable(0.8 * spec.scale));
        document.add(space(1 * mm));
        document.add(parts.rollItems(spec.scale));
        document.add(rule());
        document.add(parts.rollTotals(spec.scale));
        // On a roll the footer is the last piece of the body and follows the totals directly. The
        // sheets below use setFooter instead, which keeps room for it at the foot of every page.
        document.add(parts.footer());
        QByteArray bytes = document.render(trace);
        return {std::move(bytes), pictures.problems()};
    }
    // Rolls have returned above, so a format other than A4 is A5 here.
    const PageFormat page = format == InvoiceFormat::a4 ? PageFormat::sheet(210, 297, {20, 20, 20, 20})
                                                        : PageFormat::sheet(148, 210, {20, 20, 20, 20});
    Document document(page, documentTitle(bill_));
    document.add(parts.titleBox());
    document.add(parts.infoTable(0.8));
    document.add(space(1 * mm));
    document.add(parts.sheetItems());
    document.add(rule(1 * mm));
    document.add(parts.sheetTotals());
    document.setFooter(parts.footer());
    QByteArray bytes = document.render(trace);
    return {std::move(bytes), pictures.problems()};
}

}  // namespace printing
