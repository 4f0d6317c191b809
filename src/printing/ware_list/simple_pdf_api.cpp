/*
 * Builds the simple list as one flow of fixed-width boxes, with a header before each group when
 * groups are separated. Saving and plain rendering both build the list afresh from the wares and
 * settings and hand it to the base class, so the two have the same content.
 */
#include "simple_pdf_api.h"

#include "common/number_format.h"
#include "printing/layout/box_block.h"
#include "printing/layout/flow_block.h"
#include "printing/layout/row_block.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

// Two boxes side by side take 168 mm; a third would need 252 mm, more than the 210 mm of an
// upright A4 page but less than the 297 mm of a turned one.
constexpr qreal kBoxWidth = 84 * kPointsPerMm;

}  // namespace

SimplePdfApi::SimplePdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop)
    : WareListPdf(std::move(wares), std::move(settings), std::move(shop)) {}

ListPdf SimplePdfApi::generateSimpleWareList() { return generatePdf(kDefaultName, {{simpleList()}}); }

QByteArray SimplePdfApi::render(LayoutTrace* trace) { return WareListPdf::render({{simpleList()}}, trace); }

BlockPtr SimplePdfApi::wareBox(const model::Ware& ware) const {
    const ListTheme& theme = parts().theme();
    QFont font = theme.scaledFont(14);
    font.setBold(true);
    const TextStyle style{font, settings().useBrightText.value_or(false) ? Qt::white : Qt::black};
    // A ware without a name still gets its box, with an empty text beside the price.
    const BlockPtr name = text(QString::fromStdString(ware.wareName.value_or("")), style.lines(4));
    const BlockPtr price = text(common::addSeparator(ware.saleConverted().toDouble()), style.aligned(Qt::AlignLeft));
    const std::optional<QColor> fill = theme.tableBackgroundColor();
    return box(std::make_shared<RowBlock>(std::vector<RowItem>{{name, ItemWidth::share(1)}, {price}},
                                          MainAxis::spaceBetween, CrossAxis::center),
               {.padding = QMarginsF(1, 1, 1, 1) * 2 * kPointsPerMm,
                .background = fill ? QBrush(*fill) : QBrush(Qt::NoBrush),
                .border = QPen(theme.tableBorderColor(), 0.5)});
}

BlockPtr SimplePdfApi::simpleList() const {
    // Unset means separated. With headers off the wares still come group after group, just without
    // the bands between them.
    const bool headers = settings().separateGroups.value_or(true);
    std::vector<FlowItem> items;
    for (const WareGroup& group : groups()) {
        if (headers) items.push_back({parts().categoryHeader(group.name), 0, true});
        for (const model::Ware* ware : group.wares) items.push_back({wareBox(*ware), kBoxWidth});
    }
    return std::make_shared<FlowBlock>(std::move(items), QStringLiteral("line"), FlowLook{.rightToLeft = true});
}

}  // namespace printing
