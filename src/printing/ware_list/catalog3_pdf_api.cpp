/*
 * Builds one card per ware as a single centred column, with the pictures on top and the name,
 * serial, description and price below. The base class calls tile for each ware and sets the cards
 * out by the look given in the constructor, 63 mm wide unless the settings name a width. The main
 * and the further pictures share one shape and one border, so the settings change them together.
 */
#include "catalog3_pdf_api.h"

#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

constexpr qreal kSmallPictureSide = 33 * kPointsPerMm;
constexpr qreal kSmallExtraSide = 14 * kPointsPerMm;

}  // namespace

Catalog3PdfApi::Catalog3PdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop)
    : CataloguePdf(std::move(wares), std::move(settings), std::move(shop),
                   {.defaultName = kDefaultName, .defaultWidthMm = 63, .lines = FlowLines::centredInWidth}) {}

BlockPtr Catalog3PdfApi::tile(const model::Ware& ware) {
    const bool circle = settings().isCircle.value_or(true);
    const QPen border(parts().theme().tableBorderColor(), 0.8);
    const qreal height = settingPoints(settings().containerHeight);
    // The set height doubles as the main picture's side: at 50 mm the picture alone takes up 50 mm
    // and the texts come on top of that. Without a set height the side is 33 mm.
    const qreal side = height > 0 ? height : kSmallPictureSide;

    std::vector<BlockPtr> pictureGroup{
        mainPicture(ware, {.size = {side, side}, .fit = PictureFit::cover, .circle = circle, .radius = 12, .border = border}),
        space(2 * kPointsPerMm)};
    std::vector<FlowItem> extras;
    // Taken by a reference that is not const, so each block can be moved into its flow item; the
    // returned vector lives until the loop ends.
    for (BlockPtr& extra : extraPictures(ware, {.size = {kSmallExtraSide, kSmallExtraSide},
                                               .fit = PictureFit::cover,
                                               .circle = circle,
                                               .radius = 5,
                                               .border = border,
                                               .background = QBrush(Qt::white),
                                               .margin = {1, 1, 1, 1}}))
        extras.push_back({std::move(extra)});
    // Added only when there is something in it, so a ware with one picture gets no empty flow
    // below it.
    if (!extras.empty()) pictureGroup.push_back(std::make_shared<FlowBlock>(std::move(extras), QString(), FlowLook{.lines = FlowLines::right}));

    // The column centres its children as blocks; the lines inside a text follow the alignment of
    // its style.
    const auto centred = [](const TextStyle& style) { return style.aligned(Qt::AlignHCenter); };
    std::vector<BlockPtr> children{column(std::move(pictureGroup), ChildAlign::center),
                                   text(QString::fromStdString(ware.wareName.value_or("")), centred(nameStyle()))};
    // The gap goes in together with the text, here and for the description, so a part left out
    // does not leave its gap behind.
    if (shows("serial") && ware.serial) {
        children.push_back(space(1 * kPointsPerMm));
        children.push_back(text(QString::fromStdString(*ware.serial), centred(serialStyle())));
    }
    if (shows("des") && ware.description && !ware.description->empty()) {
        children.push_back(space(2 * kPointsPerMm));
        children.push_back(text(QString::fromStdString(*ware.description), centred(descriptionStyle())));
    }
    // This gap is there even when the price is hidden.
    children.push_back(space(3 * kPointsPerMm));
    if (shows("sale")) children.push_back(parts().priceHolder(ware));

    // The fill comes from the settings' item colour, not from the theme's table background as in
    // the other two catalogues. Without one the card is unfilled.
    const std::optional<int64_t> item = settings().itemBackgroundColor;
    return box(column(std::move(children), ChildAlign::center),
               {.padding = QMarginsF(1, 1, 1, 1) * 2 * kPointsPerMm,
                .margin = QMarginsF(1, 1, 1, 1) * kTileMargin,
                .background = item ? QBrush(ListTheme::fromArgb(*item)) : QBrush(Qt::NoBrush),
                .radius = 5,
                .minHeight = height},
               QStringLiteral("tile"));
}

}  // namespace printing
