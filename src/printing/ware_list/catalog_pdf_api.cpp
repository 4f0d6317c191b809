/*
 * Builds one framed tile per ware, with a column of texts beside a square picture of fixed side.
 * The base class calls tile for each ware and lets the tiles flow in centred lines, by the look
 * given in the constructor. Further pictures of a ware are not drawn here.
 */
#include "catalog_pdf_api.h"

#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/text_block.h"

namespace printing {

CatalogPdfApi::CatalogPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop)
    : CataloguePdf(std::move(wares), std::move(settings), std::move(shop),
                   {.defaultName = kDefaultName, .defaultWidthMm = 90, .lines = FlowLines::centred}) {}

BlockPtr CatalogPdfApi::tile(const model::Ware& ware) {
    std::vector<BlockPtr> texts{text(QString::fromStdString(ware.wareName.value_or("")), nameStyle()),
                                space(1 * kPointsPerMm)};
    if (shows("serial") && ware.serial) texts.push_back(text(QString::fromStdString(*ware.serial), serialStyle()));
    // Stands after the name or the serial, whichever came last, so the gap to the description does
    // not depend on the serial.
    texts.push_back(space(2 * kPointsPerMm));
    if (shows("des") && ware.description && !ware.description->empty())
        texts.push_back(text(QString::fromStdString(*ware.description), descriptionStyle()));
    texts.push_back(space(3 * kPointsPerMm));
    if (shows("sale")) texts.push_back(parts().priceHolder(ware));

    const BlockPtr textColumn = box(column(std::move(texts), ChildAlign::right), {.padding = QMarginsF(1, 1, 1, 1) * 2 * kPointsPerMm});
    // The side stays at 40 mm whatever height the settings give the tile.
    const BlockPtr photo =
        mainPicture(ware, {.size = {kPictureSide, kPictureSide}, .fit = PictureFit::cover, .radius = 5});
    const std::optional<QColor> fill = parts().theme().tableBackgroundColor();
    // The picture's item is exactly as wide as the picture, and the texts take the rest: of a 90
    // mm tile 50 mm, or 46 mm inside their padding. The height goes in as the box's height, not as
    // a minimum, and is 0 when none is set.
    return box(std::make_shared<RowBlock>(
                   std::vector<RowItem>{{textColumn, ItemWidth::share(1)}, {photo, ItemWidth::fixed(kPictureSide)}},
                   MainAxis::spaceBetween, CrossAxis::center),
               {.margin = QMarginsF(1, 1, 1, 1) * kTileMargin,
                .background = fill ? QBrush(*fill) : QBrush(Qt::NoBrush),
                .border = QPen(parts().theme().tableBorderColor(), 0.8),
                .radius = 5,
                .height = settingPoints(settings().containerHeight)},
               QStringLiteral("tile"));
}

}  // namespace printing
