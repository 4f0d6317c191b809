#pragma once

#include <QStringList>

#include "sale_labels.h"
#include "printing/layout/table_block.h"
#include "ware_list_pdf.h"

namespace printing {

// The custom table: one row per ware with the columns the field map shows,
// "#" and the name at the right, the description (when shown) at the left.
// With separated groups each group has a table of its own, numbered on.
class CustomPdfApi final : public WareListPdf {
public:
    static inline const QString kDefaultName = QStringLiteral("custom_ware_list.pdf");

    CustomPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop, SaleLabels labels);

    ListPdf generateCustomWareList();
    // The document without saving it; with a trace, where each row went.
    QByteArray render(LayoutTrace* trace = nullptr);

    // The header texts, from the right edge of the table.
    QStringList headers() const;
    // The cells of the given wares' rows, in the order of the headers.
    std::vector<QStringList> rowData(const std::vector<const model::Ware*>& wares) const;
    // The table of the given rows with the settings' look.
    std::shared_ptr<const TableBlock> table(std::vector<QStringList> rows) const;

private:
    std::vector<ListSection> sections() const;
    TableStyle tableStyle() const;

    SaleLabels labels_;
};

}  // namespace printing
