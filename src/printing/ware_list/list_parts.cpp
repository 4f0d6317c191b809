/*
 * Composes the blocks that the ware lists share: the title with banner, shop and date, the footer,
 * the bands over groups and the price labels. The methods only build trees of rows, columns and
 * boxes; drawing happens when those are laid out. Colours and fonts come from one theme made from
 * the settings in the constructor, and pictures are fetched through the loader given there. An
 * optional part with nothing to show comes back as an empty space rather than a null block, so a
 * caller can stack the results untested.
 */
#include "list_parts.h"

#include "common/number_format.h"
#include "common/persian_digits.h"
#include "common/time/jalali.h"
#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

const QColor kListLightGrey(0xE0, 0xE0, 0xE0);
const QColor kListGrey(0x9E, 0x9E, 0x9E);
const QColor kListBlueGrey(0x60, 0x7D, 0x8B);
const QColor kRed(0xF4, 0x43, 0x36);
constexpr qreal kLogoSide = 50;
constexpr qreal kDefaultTextSize = 12;

// The cross axis comes first here, as it is the one callers change, while RowBlock takes the main
// axis first.
BlockPtr row(std::vector<RowItem> items, CrossAxis cross = CrossAxis::top, MainAxis main = MainAxis::start) {
    return std::make_shared<RowBlock>(std::move(items), main, cross);
}

bool flagOr(const std::optional<bool>& flag, bool none) { return flag.value_or(none); }

// The height in points. The size must match exactly; any other text, or none at all, gets 75.
qreal bannerHeight(const std::optional<std::string>& pageSize) {
    if (pageSize == "A4") return 100;
    if (pageSize == "A3") return 150;
    return 75;
}

}  // namespace

ListParts::ListParts(const model::PrintSettings& settings, const InvoiceShop& shop, PictureLoader& pictures)
    : settings_(settings), shop_(shop), pictures_(pictures), theme_(settings) {}

// The day comes from the shop's `now` rather than from the clock, so every date in a document
// agrees. Month and day are padded to two places before the digits are turned Persian: year 1403,
// month 1, day 5 reads 1403/01/05 in Persian digits.
QString ListParts::today() const {
    const common::JalaliDate date = common::jalali::fromGregorian(shop_.now.date());
    return common::toPersianDigits(QStringLiteral("%1/%2/%3")
                                       .arg(date.year)
                                       .arg(date.month, 2, 10, QLatin1Char('0'))
                                       .arg(date.day, 2, 10, QLatin1Char('0')));
}

// The colour is the header's text colour, and the footer's lines take it too because they are
// built here.
BlockPtr ListParts::buildSimpleText(const QString& label, const QString& value) const {
    const TextStyle style{theme_.scaledFont(9), theme_.headerTextColor()};
    return std::make_shared<RowBlock>(std::vector<RowItem>{{text(label, style)}, {text(value, style)}},
                                      MainAxis::start, CrossAxis::top, 2 * kPointsPerMm);
}

BlockPtr ListParts::shopRow() const {
    const QColor color = theme_.headerTextColor();
    const auto centred = [&](const QString& value, qreal size) {
        return text(value, TextStyle{theme_.scaledFont(size), color}.aligned(Qt::AlignHCenter));
    };
    std::vector<BlockPtr> names{centred(u' ' + shop_.shopName, 24)};
    // Code and gap are left out together, so a shop without a code leaves no hole under its name.
    if (!shop_.shopCode.isEmpty()) {
        names.push_back(centred(u' ' + shop_.shopCode, 15));
        names.push_back(space(1 * kPointsPerMm));
    }
    if (!shop_.description.isEmpty())
        names.push_back(text(shop_.description, TextStyle{theme_.scaledFont(12), color}.aligned(Qt::AlignHCenter).lines(4)));
    names.push_back(space(1 * kPointsPerMm));

    // The image is null without a logo path and also when the loader gives no picture for it.
    const QImage logo = shop_.logoPath ? presentPicture(pictures_, shop_.logoPath->toStdString()) : QImage();
    // An empty square of the same size stands in for a missing logo, so the names keep their
    // place.
    const BlockPtr logoPlace = logo.isNull() ? space(kLogoSide, kLogoSide) : image(logo, {kLogoSide, kLogoSide});
    // The logo has its fixed width, the date takes its own, and the names share what is left.
    // Their column stretches its texts to its full width, and the centring of each text works
    // within that width.
    return row({{logoPlace, ItemWidth::fixed(kLogoSide)},
                {column(std::move(names), ChildAlign::stretch), ItemWidth::share(1)},
                {buildSimpleText(QStringLiteral("تاریخ روز:"), today())}});
}

// Stacks two independent parts, the framed banner with the shop row and the line with the date;
// each can stand without the other.
BlockPtr ListParts::buildTitle() const {
    const QImage banner = presentPicture(pictures_, settings_.headerImagePath);
    const bool showHeader = flagOr(settings_.showHeader, true);
    std::vector<BlockPtr> parts;
    // A banner is drawn even when the settings hide the header: that flag leaves out only the shop
    // row below it.
    if (!banner.isNull() || showHeader) {
        const bool framed = flagOr(settings_.showHeaderBorder, true);
        const BoxStyle frame = framed ? BoxStyle{.padding = {8, 8, 8, 8},
                                                 .margin = {8, 8, 8, 8},
                                                 .border = QPen(theme_.tableBorderColor(), 0.7),
                                                 .radius = 8}
                                      : BoxStyle{};
        std::vector<BlockPtr> inside;
        if (!banner.isNull()) {
            // The frame takes 8 of padding and 8 of margin on each side, so 2 * (8 + 8) = 32
            // points. Change this along with those values, or the banner no longer fits inside the
            // frame.
            const qreal inset = framed ? 32 : 0;
            const QSizeF place(theme_.pageFormat().contentWidth() - inset, bannerHeight(settings_.pageSize));
            // The picture is cropped to the proportions of the place it is drawn in, so it fills
            // the place without being distorted.
            inside.push_back(image(coverCropped(banner, place), place));
        }
        if (showHeader) inside.push_back(shopRow());
        parts.push_back(box(column(std::move(inside)), frame));
    }
    // This flag rules only the separate line; shopRow() writes the day whenever it is shown.
    if (flagOr(settings_.showCurrentDate, true)) {
        // Standing directly in the right-to-left column, the line would keep
        // to the right; it belongs at the left edge.
        const BlockPtr date = box(buildSimpleText(QStringLiteral("تاریخ:"), today()), {.padding = {5, 2, 5, 2}});
        // The empty item takes all the free width and so pushes the date to the far end of the
        // row.
        parts.push_back(row({{space(0), ItemWidth::share(1)}, {date}}));
    }
    // Reached with no banner and both the header and the date switched off.
    if (parts.empty()) return space(0);
    return box(column(std::move(parts)), {}, QStringLiteral("header"));
}

// Each line sits in a centring column of its own, so the outer column can leave the rule
// uncentred. The labels are written even when the address or the phones are empty.
BlockPtr ListParts::buildFooter() const {
    const auto centred = [](BlockPtr block) { return column({std::move(block)}, ChildAlign::center); };
    const QString phones = shop_.phones();
    return box(column({rule(8, 0.5, kListGrey), space(2 * kPointsPerMm),
                       centred(buildSimpleText(QStringLiteral("آدرس:"), shop_.address)), space(1 * kPointsPerMm),
                       centred(buildSimpleText(QStringLiteral("شماره تماس:"), phones))}),
               {}, QStringLiteral("footer"));
}

BlockPtr ListParts::categoryHeader(const QString& name) const {
    if (!flagOr(settings_.separateGroups, true)) return space(0);
    QFont font = theme_.scaledFont(18);
    font.setBold(true);
    // The band is filled with the table's border colour, which ties it to the table's lines; its
    // text is white whatever that colour is.
    const BlockPtr band = box(text(name, TextStyle{font, Qt::white}.aligned(Qt::AlignHCenter)),
                              {.padding = {16, 4, 16, 4}, .margin = {0, 4, 0, 4}, .background = theme_.tableBorderColor(),
                               .radius = 20},
                              QStringLiteral("group ") + name);
    return heading(column({band}, ChildAlign::center));
}

// The price a customer pays stands in a black box. With a discount above 0 the price before it is
// struck out above the box and a red badge with the percentage opens the row; a missing, zero or
// negative discount leaves the box alone with the price and currency.
BlockPtr ListParts::priceHolder(const model::Ware& ware) const {
    const double discount = ware.discount.value_or(0);
    const bool bright = settings_.useBrightText.value_or(false);
    std::vector<BlockPtr> parts;
    if (discount > 0) {
        QFont struck = theme_.font(13);
        struck.setStrikeOut(true);
        // The one text here that stands outside a filled box, and so the only one whose colour
        // follows the bright text setting.
        parts.push_back(text(common::addSeparator(ware.selectedSale().toDouble()),
                             TextStyle{struck, bright ? kListLightGrey : kListBlueGrey}.aligned(Qt::AlignHCenter)));
    }
    std::vector<RowItem> price;
    if (discount > 0) {
        const QString percent = common::toPersianDigits(common::DoubleFormatting::percentage(discount));
        price.push_back({box(text(percent, TextStyle{theme_.font(kDefaultTextSize), Qt::white}),
                             {.padding = {1, 0, 1, 0}, .margin = {2, 0, 2, 0}, .background = kRed, .radius = 5})});
    }
    price.push_back({text(common::addSeparator(ware.saleConverted().toDouble()), TextStyle{theme_.font(16), Qt::white})});
    // No height but 5 points of width: it parts the amount from the currency without making the
    // row taller.
    price.push_back({space(0, 5)});
    // Light on the black box: blue-grey there could hardly be read.
    price.push_back({text(currency(), TextStyle{theme_.font(9), kListLightGrey})});
    parts.push_back(box(row(std::move(price), CrossAxis::center),
                        {.padding = {8, 2, 8, 2}, .background = QColor(Qt::black), .radius = 5}, QStringLiteral("price")));
    return column(std::move(parts), ChildAlign::center);
}

// One labelled price in an outlined box without a fill, so the caller has to say through `bright`
// whether the ground behind it needs white or black ink.
BlockPtr ListParts::priceHolder2(const QString& label, std::optional<double> amount, bool bright) const {
    // Written as "not above 0" so that a NaN is left out too; a test for "at most 0" would let it
    // through.
    if (!amount || !(*amount > 0)) return space(0);
    const QColor color = bright ? Qt::white : Qt::black;
    return box(row({{text(QStringLiteral("  ") + label + QStringLiteral(" : "), TextStyle{theme_.font(kDefaultTextSize), color})},
                    {text(common::addSeparator(*amount), TextStyle{theme_.font(16), color})},
                    {space(0, 5)},
                    {text(currency(), TextStyle{theme_.font(9), kListBlueGrey})}},
                   CrossAxis::center),
               {.padding = {8, 2, 8, 2}, .margin = {3, 3, 3, 3}, .border = QPen(color, 1), .radius = 5},
               QStringLiteral("price ") + label);
}

}  // namespace printing
