#pragma once

#include <QFuture>
#include <QString>
#include <optional>

#include "model/bill.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/invoice/pdf_invoice_api.h"

namespace bill {

// The frame a print panel starts on: the shop's default frame when it is one
// of the invoice frames, else the 80 mm roll.
QString startFrame(const std::optional<QString>& stored);

// The invoice of the bill in the frame of `key`, made on a worker from copies
// taken now; a key that names no frame gives the 80 mm roll. The future
// carries what the generator threw.
QFuture<printing::InvoicePdf> renderInvoice(model::Bill bill, printing::InvoiceShop shop, const QString& key);

}  // namespace bill
