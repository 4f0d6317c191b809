#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "invoice_shop.h"
#include "model/bill.h"
#include "picture_loader.h"
#include "printing/layout/layout_trace.h"

namespace printing {

// The paper formats of the invoice, in the order the settings list them.
enum class InvoiceFormat { roll80, roll72, roll57, a4, a5 };

// The settings' key of a format ("p80mm", "pA4"...) and back; a key that
// names no format is the 80 mm roll.
InvoiceFormat invoiceFormatOf(const QString& key);

// A finished invoice and the pictures it had to leave out.
struct InvoicePdf {
    QByteArray bytes;
    std::vector<PictureProblem> problems;
};

// The invoice of one bill as a PDF. Works on its own copies of the bill and
// the shop's values, so it may run on a worker; nothing carries over from one
// generation to the next. Amounts are printed as the bill stores them.
class PdfInvoiceApi {
public:
    PdfInvoiceApi(model::Bill bill, InvoiceShop shop);

    InvoicePdf generatePdf80() const { return generate(InvoiceFormat::roll80); }

    // With a trace, also where the title, tables, totals and footers went.
    InvoicePdf generate(InvoiceFormat format, LayoutTrace* trace = nullptr) const;

private:
    model::Bill bill_;
    InvoiceShop shop_;
};

}  // namespace printing
