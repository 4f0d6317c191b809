#pragma once

#include "catalogue_pdf.h"
#include "sale_labels.h"

namespace printing {

// Catalogue 2: a wide tile per ware with the texts and up to three prices
// at the right and the main picture with the further pictures at the left,
// one tile under the other.
class Catalog2PdfApi final : public CataloguePdf {
public:
    static inline const QString kDefaultName = QStringLiteral("catalog2_ware_list.pdf");

    Catalog2PdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop, SaleLabels labels);

    ListPdf generateCatalog2() { return generate(); }

private:
    BlockPtr tile(const model::Ware& ware) override;

    SaleLabels labels_;
};

}  // namespace printing
