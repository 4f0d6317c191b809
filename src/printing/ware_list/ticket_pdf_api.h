#pragma once

#include "ware_list_pdf.h"

namespace printing {

// Labels: name, price box and a Code 128 barcode of the serial per ware, in
// list order, in columns across the page's width, filling rows from the right.
class TicketPdfApi final : public WareListPdf {
public:
    static inline const QString kDefaultName = QStringLiteral("ticket_ware_list.pdf");

    TicketPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop);

    ListPdf generateTicketWareList();
    // The document without saving it; with a trace, where each line went.
    QByteArray render(LayoutTrace* trace = nullptr);

private:
    BlockPtr ticketTypeList();
    BlockPtr label(const model::Ware& ware);
};

}  // namespace printing
