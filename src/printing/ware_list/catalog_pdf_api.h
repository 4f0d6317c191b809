#pragma once

#include "catalogue_pdf.h"

namespace printing {

// Catalogue 1: a tile per ware with the texts at the right and its picture
// at the left, the tiles flowing in lines.
class CatalogPdfApi final : public CataloguePdf {
public:
    static inline const QString kDefaultName = QStringLiteral("catalog_ware_list.pdf");
    // The side of a tile's square picture, in points.
    static constexpr qreal kPictureSide = 40 * kPointsPerMm;

    CatalogPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop);

    ListPdf generateCatalog() { return generate(); }

private:
    BlockPtr tile(const model::Ware& ware) override;
};

}  // namespace printing
