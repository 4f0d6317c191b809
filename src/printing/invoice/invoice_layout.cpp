/*
 * Composes the pieces of a printed invoice as trees of blocks, which the caller lays out and
 * paints. Texts come from InvoiceForms and the number helpers, shop details from the shop record,
 * pictures from the loader. Roll and sheet pieces differ in sizes and columns but draw on the same
 * item rows and the same totals column, so a change to either reaches both kinds of paper. The
 * methods can be called in any order, as none leaves anything behind in the layout itself.
 */
#include "invoice_layout.h"

#include "common/number_format.h"
#include "common/number_words.h"
#include "common/persian_digits.h"
#include "invoice_forms.h"
#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/page_format.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/table_block.h"
#include "printing/layout/text_block.h"
#include "printing/print_fonts.h"

namespace printing {

namespace {

const QColor kIndigo(0x3F, 0x51, 0xB5);
const QColor kIndigo100(0xC5, 0xCA, 0xE9);
const QColor kIndigo50(0xE8, 0xEA, 0xF6);
const QColor kGrey300(0xE0, 0xE0, 0xE0);
const QColor kGrey400(0xBD, 0xBD, 0xBD);
const QColor kBlueGrey(0x60, 0x7D, 0x8B);
const QColor kDarkBlueGrey(0x45, 0x5A, 0x64);

TextStyle plain(qreal size, const QColor& color = Qt::black) { return {PrintFonts::font(FontRole::base, size), color}; }
TextStyle bold(qreal size) { return {PrintFonts::font(FontRole::bold, size)}; }

// A text that keeps its line even when empty, so a missing shop code still
// leaves its row on the roll.
BlockPtr line(const QString& value, const TextStyle& style) { return text(value.isEmpty() ? QStringLiteral(" ") : value, style); }

// The box has the default style and is there to carry the tag.
BlockPtr tagged(BlockPtr block, const QString& tag) { return box(std::move(block), {}, tag); }

}  // namespace

// The bill, the shop and the loader are held by reference and must outlive this object.
InvoiceLayout::InvoiceLayout(const model::Bill& bill, const InvoiceShop& shop, PictureLoader& pictures)
    : bill_(bill), shop_(shop), pictures_(pictures) {}

QString InvoiceLayout::amount(double value) const {
    return common::addSeparator(value) + u' ' + shop_.currencyLabel;
}

// Digits are converted here, so callers may pass titles and values with plain ones.
BlockPtr InvoiceLayout::titleValue(const QString& title, const QString& value, const TextStyle& titleStyle,
                                   const TextStyle& valueStyle) const {
    // The title keeps its width; the value takes the rest and wraps in it.
    return std::make_shared<RowBlock>(
        std::vector<RowItem>{{text(common::toPersianDigits(title), titleStyle.lines(3))},
                             {text(common::toPersianDigits(value), valueStyle.lines(3).aligned(Qt::AlignLeft)),
                              ItemWidth::share(1)}},
        MainAxis::start, CrossAxis::top, 5);
}

BlockPtr InvoiceLayout::labelValue(const QString& label, const QString& value, const TextStyle& valueStyle) const {
    // The label keeps its width; only the value wraps beside it.
    const BlockPtr labelText = text(label, plain(10));
    return std::make_shared<RowBlock>(
        std::vector<RowItem>{{labelText, ItemWidth::fixed(labelText->naturalWidth())}, {text(value, valueStyle)}},
        MainAxis::start, CrossAxis::top, 2 * kPointsPerMm);
}

// The scale reaches the fonts only: at 0.5 the shop name is set at 8 instead of 16, while the logo
// and its place keep their size.
BlockPtr InvoiceLayout::rollTitle(qreal s) const {
    const BlockPtr names = column({line(shop_.shopName, plain(16 * s).aligned(Qt::AlignHCenter)),
                                   line(shop_.shopCode, plain(10 * s).aligned(Qt::AlignHCenter)),
                                   line(shop_.description, plain(10 * s).aligned(Qt::AlignHCenter))},
                                  ChildAlign::center);
    const QImage logo = pictures_.load(shop_.logoPath);
    // With no logo the empty place goes too, and the names get the whole width.
    if (logo.isNull()) return tagged(names, "title");
    // The empty place at the right balances the logo, so the names stay centred.
    constexpr qreal kLogoPlace = 50;
    // The logo's 30 and its two margins of 10 make up the 50 of kLogoPlace, so these numbers must
    // change together.
    return tagged(std::make_shared<RowBlock>(
                      std::vector<RowItem>{{space(0, kLogoPlace), ItemWidth::fixed(kLogoPlace)},
                                           {names, ItemWidth::share(1)},
                                           {box(image(logo, {30, 30}), {.margin = {10, 0, 10, 0}}),
                                            ItemWidth::fixed(kLogoPlace)}},
                      MainAxis::spaceEvenly, CrossAxis::top),
                  "title");
}

BlockPtr InvoiceLayout::titleBox() const {
    // The picture is not tested here, unlike on the roll: its column stays 60 wide (10 + 40 + 10)
    // whether or not one was read.
    const QImage logo = pictures_.load(shop_.logoPath);
    std::vector<BlockPtr> names{text(u' ' + shop_.shopName, plain(15).aligned(Qt::AlignHCenter))};
    // An empty code adds no row here, while the roll keeps a blank line for it.
    if (!shop_.shopCode.isEmpty()) names.push_back(text(u' ' + shop_.shopCode, plain(10).aligned(Qt::AlignHCenter)));
    names.push_back(text(shop_.description, plain(9, kBlueGrey).aligned(Qt::AlignHCenter).lines(4)));
    const BlockPtr created = column({text(shop_.createdDateLabel, plain(7, kBlueGrey).aligned(Qt::AlignHCenter)),
                                     text(InvoiceForms::dateOnly(shop_.now), plain(8, kDarkBlueGrey).aligned(Qt::AlignHCenter))},
                                    ChildAlign::center);
    // The logo has a fixed width and the date keeps its own, so the names, holding the only share,
    // take what is left between them.
    const BlockPtr row = std::make_shared<RowBlock>(
        std::vector<RowItem>{{box(image(logo, {40, 40}), {.margin = {10, 0, 10, 0}}), ItemWidth::fixed(60)},
                             {column(std::move(names), ChildAlign::center), ItemWidth::share(1)},
                             {created}},
        MainAxis::spaceBetween, CrossAxis::center);
    return box(row,
               {.padding = {10, 5, 10, 5},
                .margin = {0, 0, 0, 10},
                .border = QPen(kIndigo, 0.5),
                .radius = 8},
               "title");
}

// The scale changes the text sizes alone; the cells' padding of 5 and least height of 20 stay the
// same on narrow paper.
BlockPtr InvoiceLayout::infoTable(qreal x) const {
    const TextStyle titles = plain(11 * x);
    const TextStyle values = plain(12 * x);
    auto cell = [&](const QString& title, const QString& value, const TextStyle& style) {
        return titleValue(title, value, titles, style);
    };
    // Items run from the right, so the right cell comes first. Equal shares keep the cells of
    // successive rows in line, and the background lies on the outer box so that it covers both
    // halves without a seam.
    auto row = [&](BlockPtr right, BlockPtr left, const QColor& background) {
        const BoxStyle padded{.padding = {5, 5, 5, 5}, .minHeight = 20};
        return box(std::make_shared<RowBlock>(
                       std::vector<RowItem>{{box(right, padded), ItemWidth::share(1)},
                                            {box(left, padded), ItemWidth::share(1)}},
                       MainAxis::start, CrossAxis::top),
                   {.background = background});
    };
    // The first row's empty right cell still takes its share, which holds the invoice number in
    // the left half, above the date.
    return tagged(column({row(space(0), cell("شماره فاکتور:", InvoiceForms::billNumber(bill_), values), kIndigo100),
                          row(cell("طرف حساب :", InvoiceForms::counterparty(bill_), values),
                              cell("تاریخ فاکتور:", InvoiceForms::invoiceDate(bill_), values), Qt::transparent),
                          row(cell("شماره تماس :", InvoiceForms::phoneWithFurther(bill_), values.whole()),
                              cell("تاریخ تسویه:", InvoiceForms::dueDate(bill_), values), Qt::transparent)}),
                  "info");
}

// The header has four columns, or five with the unit price. itemRows must get the same flag, and
// the alignments in the table style follow the same count and order.
QStringList InvoiceLayout::itemHeader(bool withUnitPrice) const {
    QStringList header{QStringLiteral("#"), QStringLiteral("نام کالا"), QStringLiteral("تعداد")};
    if (withUnitPrice) header << QStringLiteral("قیمت واحد (") + shop_.currencyLabel + u')';
    header << QStringLiteral("جمع (") + shop_.currencyLabel + u')';
    return header;
}

std::vector<QStringList> InvoiceLayout::itemRows(bool withUnitPrice) const {
    std::vector<QStringList> rows;
    // A bill without a purchase list gives no rows, so the table gets just its header.
    if (!bill_.purchases) return rows;
    rows.reserve(bill_.purchases->size());
    for (size_t i = 0; i < bill_.purchases->size(); ++i) {
        const model::Purchase& line = (*bill_.purchases)[i];
        // The cells follow the order of itemHeader. A line without a ware name keeps an empty
        // cell, so the later cells don't move into the wrong column.
        QStringList cells{InvoiceForms::lineNumber(i), QString::fromStdString(line.wareName.value_or("")),
                          InvoiceForms::quantity(line)};
        // The unit price goes in before the sum, at the place where the header has it.
        if (withUnitPrice) cells << common::addSeparator(line.price());
        cells << common::addSeparator(line.sum());
        rows.push_back(std::move(cells));
    }
    return rows;
}

BlockPtr InvoiceLayout::rollItems(qreal s) const {
    // Four alignments for the four columns without a unit price; the sum, being last, is set to
    // the left edge.
    TableStyle style{.header = {plain(12 * s, Qt::white), Qt::black},
                     .rows = {{plain(11 * s)}},
                     .cellPadding = {2, 2, 2, 2},
                     .minRowHeight = 20,
                     .alignments = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft}};
    return std::make_shared<TableBlock>(itemHeader(false), itemRows(false), std::move(style));
}

// The sheet has room for the unit price, hence five alignments and the flag set for both header
// and rows. Its sizes are fixed, and it has two row styles where the roll has one.
BlockPtr InvoiceLayout::sheetItems() const {
    TableStyle style{.header = {plain(12), kGrey300},
                     .rows = {{plain(11), kIndigo50}, {plain(12), Qt::white}},
                     .cellPadding = {3, 3, 3, 3},
                     .alignments = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft}};
    return std::make_shared<TableBlock>(itemHeader(true), itemRows(true), std::move(style));
}

// The look carries what differs between roll and sheet. The scale is applied to the four lines
// above the rule only; the sizes in the look are used as they come, so the caller must scale them
// beforehand.
BlockPtr InvoiceLayout::totalsColumn(qreal s, const PayableLook& look) const {
    const TextStyle unite = plain(11 * s);
    // Read once for both the figure and the words, so the two can't differ.
    const double payable = bill_.payable().toDouble();
    // Two grey rules with half a millimetre of space between them close the column as a double
    // line.
    return column({titleValue("جمع خرید", amount(bill_.purchasesSum().toDouble()), unite, unite),
                   titleValue("پرداخت شده", amount(bill_.paymentsSum().toDouble()), unite, unite),
                   titleValue("تخفیف", amount(bill_.discountSum().toDouble()), unite, unite),
                   titleValue("مالیات", amount(bill_.taxSum().toDouble()), unite, unite),
                   rule(),
                   titleValue(look.title, amount(payable), bold(look.titleSize), bold(look.valueSize)),
                   text(look.wordsPrefix + common::amountInWords(payable) + u' ' + shop_.currencyLabel + u' ',
                        plain(look.wordsSize)),
                   space(2 * kPointsPerMm),
                   rule(1, 1, kGrey400),
                   space(0.5 * kPointsPerMm),
                   rule(1, 1, kGrey400)});
}

// The sizes are scaled here because totalsColumn doesn't do it: at 0.5 the payable title is 6, its
// value 6.5 and the words 5.5.
BlockPtr InvoiceLayout::rollTotals(qreal s) const {
    return tagged(totalsColumn(s, {"قابل پرداخت", 12 * s, 13 * s, "  ", 11 * s}), "totals");
}

BlockPtr InvoiceLayout::sheetTotals() const {
    // Both places are put in the row even when the shop has no stamp or signature, so the row has
    // two items in either case.
    auto place = [&](const std::optional<QString>& path) { return image(pictures_.load(path), {100, 100}); };
    const BlockPtr marks = std::make_shared<RowBlock>(
        std::vector<RowItem>{{place(shop_.stampPath)}, {place(shop_.signaturePath)}}, MainAxis::spaceEvenly);
    const BlockPtr totals = totalsColumn(1, {"قابل پرداخت:", 8, 10, " به حروف: ", 8});
    // The shares split the width six to four: of 500, the marks get 300 and the totals 200.
    return tagged(std::make_shared<RowBlock>(
                      std::vector<RowItem>{{marks, ItemWidth::share(6)}, {totals, ItemWidth::share(4)}}),
                  "totals");
}

BlockPtr InvoiceLayout::footer() const {
    // Each line is only as wide as its label and value need, so centring shows on short addresses.
    const BlockPtr lines = column({labelValue(shop_.shopAddressLabel + u':', shop_.address, plain(10)),
                                   space(1 * kPointsPerMm),
                                   labelValue(shop_.phoneNumberLabel + u':',
                                              shop_.phones(),
                                              plain(10).whole())},
                                  ChildAlign::center);
    return tagged(column({rule(1 * kPointsPerMm), space(2 * kPointsPerMm), lines}), "footer");
}

}  // namespace printing
