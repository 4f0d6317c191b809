#pragma once

#include "ware_list_pdf.h"

namespace printing {

// The simple list: a box of name and price after discount per ware, group
// after group, filling the page from the left.
class SimplePdfApi final : public WareListPdf {
public:
    static inline const QString kDefaultName = QStringLiteral("simple_ware_list.pdf");

    SimplePdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop);

    ListPdf generateSimpleWareList();
    // The document without saving it; with a trace, where each line went.
    QByteArray render(LayoutTrace* trace = nullptr);

private:
    BlockPtr simpleList() const;
    BlockPtr wareBox(const model::Ware& ware) const;
};

}  // namespace printing
