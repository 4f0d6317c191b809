/*
 * Builds one framed tile per ware: a column of texts that takes the width left over, beside a row
 * of pictures of fixed width. The base class asks for the tiles, sets them out by the look given
 * in the constructor and renders the document. Within a tile the texts and prices are gathered
 * first and the pictures after them, and the width reserved for the pictures is worked out from
 * the row that was built.
 */
#include "catalog2_pdf_api.h"

#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

constexpr qreal kDefaultPictureSide = 60 * kPointsPerMm;
constexpr qreal kExtraSide = 17 * kPointsPerMm;
// The pictures stand inside the tile's frame as the texts do, not over it.
constexpr qreal kPictureInset = 2 * kPointsPerMm;

// Keeps a missing price missing instead of turning it into zero.
std::optional<double> amountOf(const std::optional<model::Number>& value) {
    return value ? std::optional<double>(value->toDouble()) : std::nullopt;
}

}  // namespace

Catalog2PdfApi::Catalog2PdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop,
                               SaleLabels labels)
    // Without a width of its own a tile is wider than any page, so it fills the line.
    : CataloguePdf(std::move(wares), std::move(settings), std::move(shop),
                   {.defaultName = kDefaultName, .defaultWidthMm = 500, .lines = FlowLines::centred, .flatColumn = true}),
      labels_(std::move(labels)) {}

BlockPtr Catalog2PdfApi::tile(const model::Ware& ware) {
    // The name and description styles read this setting themselves; priceHolder2 has to be handed
    // it.
    const bool bright = settings().useBrightText.value_or(false);
    std::vector<BlockPtr> texts{text(QString::fromStdString(ware.wareName.value_or("")), nameStyle()),
                                space(2 * kPointsPerMm)};
    if (shows("des") && ware.description && !ware.description->empty())
        texts.push_back(text(QString::fromStdString(*ware.description), descriptionStyle()));
    texts.push_back(space(3 * kPointsPerMm));
    if (shows("sale")) texts.push_back(parts().priceHolder(ware));
    // The labels are counted from zero, so sale2 takes entry 1 and sale3 entry 2.
    if (shows("sale2")) texts.push_back(parts().priceHolder2(labels_.names[1], amountOf(ware.sale2), bright));
    if (shows("sale3")) texts.push_back(parts().priceHolder2(labels_.names[2], amountOf(ware.sale3), bright));
    const BlockPtr textColumn =
        box(column(std::move(texts), ChildAlign::right), {.padding = QMarginsF(1, 1, 1, 1) * 2 * kPointsPerMm});

    const qreal height = settingPoints(settings().containerHeight);
    // settingPoints gives 0 for a height that is missing or not positive, and the picture is then
    // 60 mm square. A set height is the picture's side as well as the tile's least height.
    const qreal side = height > 0 ? height : kDefaultPictureSide;
    const BlockPtr photo = mainPicture(ware, {.size = {side, side},
                                              .fit = PictureFit::contain,
                                              .radius = 5,
                                              .background = QBrush(Qt::white)});
    std::vector<BlockPtr> extras = extraPictures(ware, {.size = {kExtraSide, kExtraSide},
                                                       .fit = PictureFit::cover,
                                                       .radius = 5,
                                                       .background = QBrush(Qt::white),
                                                       .margin = {1, 1, 1, 1}});
    // The further pictures stand to the right of the main one.
    std::vector<RowItem> pictures;
    // The 2 points beyond the side match the one-point margins of the further pictures at left and
    // right. Without such pictures the row holds the main one alone.
    if (!extras.empty()) pictures.push_back({column(std::move(extras)), ItemWidth::fixed(kExtraSide + 2)});
    pictures.push_back({photo, ItemWidth::fixed(side)});
    // Has to follow the widths of the row above: with further pictures it is 60 + 17 mm, 2 points
    // and twice the 2 mm inset, so 81 mm and 2 points; without them 64 mm. If one width changes
    // alone, the row no longer matches its place in the tile.
    const qreal picturesWidth = side + (pictures.size() > 1 ? kExtraSide + 2 : 0) + 2 * kPictureInset;
    const BlockPtr pictureRow = box(std::make_shared<RowBlock>(std::move(pictures), MainAxis::start, CrossAxis::center),
                                    {.padding = QMarginsF(1, 1, 1, 1) * kPictureInset});

    const std::optional<QColor> fill = parts().theme().tableBackgroundColor();
    // The height goes in as a minimum, so an unset one, being 0, asks for nothing. Without a table
    // background colour in the theme the tile stays unfilled.
    return box(std::make_shared<RowBlock>(std::vector<RowItem>{{textColumn, ItemWidth::share(1)},
                                                               {pictureRow, ItemWidth::fixed(picturesWidth)}},
                                          MainAxis::spaceBetween, CrossAxis::center),
               {.margin = QMarginsF(1, 1, 1, 1) * kTileMargin,
                .background = fill ? QBrush(*fill) : QBrush(Qt::NoBrush),
                .border = QPen(parts().theme().tableBorderColor(), 0.5),
                .radius = 5,
                .minHeight = height},
               QStringLiteral("tile"));
}

}  // namespace printing
