#pragma once

#include "catalogue_pdf.h"

namespace printing {

// Catalogue 3: a card per ware with its picture (round unless the settings
// say otherwise) above centred texts, the cards centred across the page.
class Catalog3PdfApi final : public CataloguePdf {
public:
    // Catalogues 1 and 3 share their default file.
    static inline const QString kDefaultName = QStringLiteral("catalog_ware_list.pdf");

    Catalog3PdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop);

    ListPdf generateCatalog3() { return generate(); }

private:
    BlockPtr tile(const model::Ware& ware) override;
};

}  // namespace printing
