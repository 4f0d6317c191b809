/*
 * Composes a whole invoice as one tree of blocks and paints it into an image. render calls lay,
 * lay calls build, and build stacks the header, customer details, item table, totals and footer;
 * the result is then painted enlarged by the pixel ratio. The bill and shop are the object's own
 * copies, and the loader is renewed at each lay, before the header asks it for the logo.
 */
#include "invoice_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include "app/theme/font_faces.h"
#include "common/number_format.h"
#include "common/number_words.h"
#include "common/persian_digits.h"
#include "invoice_forms.h"
#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/table_block.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

const QColor kPictureIndigo(0x3F, 0x51, 0xB5);
const QColor kPictureGrey300(0xE0, 0xE0, 0xE0);
const QColor kTint(0xB3, 0x88, 0xFF, 77);  // deep purple accent 100 at 30 %
const QColor kOnGradient(255, 255, 255);
const QColor kOnGradientSoft(255, 255, 255, 210);

TextStyle face(qreal size, bool bold = false, const QColor& color = Qt::black) {
    QFont font = app::FontFaces::font(app::FontFaces::bundledFamily(), size);
    if (bold) font.setWeight(QFont::Bold);
    // Hinting would fit glyphs to whole pixels at the layout's size; without it the text keeps its
    // proportions when render scales it up.
    font.setHintingPreference(QFont::PreferNoHinting);
    return {font, color};
}

// The application's gradient, from the lower left to the upper right of the box it fills.
QBrush brandGradient() {
    // In object mode the coordinates run from 0 to 1 across the filled shape, with y downwards, so
    // (0, 1) is its lower left. One brush thus fits the wide header and the small payable box
    // alike.
    QLinearGradient gradient(0, 1, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(0x37, 0x62, 0x81));
    gradient.setColorAt(0.5, QColor(0x43, 0x8F, 0x9F));
    gradient.setColorAt(1, QColor(0x23, 0x38, 0x57));
    return gradient;
}

}  // namespace

InvoicePicture::InvoicePicture(model::Bill bill, InvoiceShop shop) : bill_(std::move(bill)), shop_(std::move(shop)) {}

QString InvoicePicture::amount(double value) const { return common::addSeparator(value) + u' ' + shop_.currencyLabel; }

// Label and value share one colour, so the same row serves on white and, in white, on the
// gradient.
BlockPtr InvoicePicture::infoRow(const QString& label, const QString& value, const QColor& color) const {
    return box(std::make_shared<RowBlock>(std::vector<RowItem>{{text(label, face(10, true, color))},
                                                               {text(value, face(11, false, color))}},
                                          MainAxis::start, CrossAxis::center, 8),
               {.padding = {0, 2, 0, 2}});
}

BlockPtr InvoicePicture::header() const {
    std::vector<RowItem> items;
    // The path decides, not the picture read from it: a shop with a path gives up 52 of the width
    // (40 for the logo, 12 for the gap), and one without gives the names all of that.
    if (shop_.logoPath) {
        items.push_back({image(pictures_.load(shop_.logoPath), {40, 40}), ItemWidth::fixed(40)});
        items.push_back({space(0, 12), ItemWidth::fixed(12)});
    }
    std::vector<BlockPtr> names{text(shop_.shopName, face(16, true, kOnGradient).aligned(Qt::AlignHCenter))};
    if (!shop_.shopCode.isEmpty()) names.push_back(text(shop_.shopCode, face(9, false, kOnGradient).aligned(Qt::AlignHCenter)));
    names.push_back(text(shop_.description, face(10, false, kOnGradient).aligned(Qt::AlignHCenter)));
    items.push_back({column(std::move(names), ChildAlign::center), ItemWidth::share(1)});
    // The line separator breaks the line inside a single text block, which puts the time under the
    // date. The time is converted to local time and shown on the 24-hour clock.
    const QString issued = InvoiceForms::dateOnly(shop_.now) + QChar(QChar::LineSeparator) +
                           common::toPersianDigits(shop_.now.toLocalTime().toString(QStringLiteral("HH:mm")));
    items.push_back({column({text(QStringLiteral("تاریخ:"), face(9, false, kOnGradientSoft).aligned(Qt::AlignLeft)),
                             text(issued, face(8, false, kOnGradient).aligned(Qt::AlignLeft))},
                            ChildAlign::stretch)});
    // The names hold the only share and so fill what the logo and the date leave free.
    return box(std::make_shared<RowBlock>(std::move(items), MainAxis::start, CrossAxis::center),
               {.padding = {8, 8, 8, 8}, .background = brandGradient(), .border = QPen(kPictureIndigo, 1), .radius = 5});
}

BlockPtr InvoicePicture::customerInfo() const {
    return column({infoRow(QStringLiteral("شماره فاکتور:"), InvoiceForms::billNumber(bill_)),
                   infoRow(QStringLiteral("تاریخ فاکتور:"), InvoiceForms::invoiceDate(bill_)),
                   infoRow(QStringLiteral("تاریخ تسویه:"), InvoiceForms::dueDate(bill_)),
                   infoRow(QStringLiteral("طرف حساب:"), InvoiceForms::counterparty(bill_)),
                   infoRow(QStringLiteral("شماره تماس:"), InvoiceForms::phoneWithFurther(bill_))});
}

BlockPtr InvoicePicture::table() const {
    std::vector<QStringList> rows;
    // A bill without a purchase list still gets a table, with the header alone.
    if (bill_.purchases)
        for (size_t i = 0; i < bill_.purchases->size(); ++i) {
            const model::Purchase& line = (*bill_.purchases)[i];
            // The five cells must keep the order of the header texts given to the table below. The
            // amounts carry no currency here; the totals name it.
            rows.push_back({InvoiceForms::lineNumber(i), QString::fromStdString(line.wareName.value_or("")),
                            InvoiceForms::quantity(line), common::addSeparator(line.price()),
                            common::addSeparator(line.sum())});
        }
    TableStyle style{.header = {face(10, true, Qt::white), kPictureIndigo},
                     .rows = {{face(10), kTint}, {face(10)}},
                     .cellPadding = {6, 6, 6, 6},
                     .headerAlignment = Qt::AlignHCenter,
                     .equalColumns = true,
                     .grid = QPen(kPictureGrey300, 1)};
    return std::make_shared<TableBlock>(QStringList{"#", "نام کالا", "تعداد", "قیمت واحد", "جمع"}, std::move(rows),
                                        std::move(style));
}

BlockPtr InvoicePicture::totals() const {
    // One value feeds both the figure in the box and the words under it, so they agree.
    const double payable = bill_.payable().toDouble();
    // The text colour has to be passed, since the row lies on the dark gradient.
    const BlockPtr payableBox =
        box(infoRow(QStringLiteral("قابل پرداخت:"), amount(payable), kOnGradient),
            {.padding = {5, 5, 5, 5}, .background = brandGradient(), .border = QPen(kPictureIndigo, 1), .radius = 4});
    return column({infoRow(QStringLiteral("جمع خرید:"), amount(bill_.purchasesSum().toDouble())),
                   infoRow(QStringLiteral("پرداخت شده:"), amount(bill_.paymentsSum().toDouble())),
                   infoRow(QStringLiteral("تخفیف:"), amount(bill_.discountSum().toDouble())),
                   infoRow(QStringLiteral("مالیات:"), amount(bill_.taxSum().toDouble())),
                   rule(16, 1, kPictureGrey300), payableBox,
                   text(QStringLiteral("به حروف: ") + common::amountInWords(payable) + u' ' + shop_.currencyLabel, face(10))},
                  ChildAlign::right);
}

BlockPtr InvoicePicture::footer() const {
    return column({rule(16, 1, kPictureGrey300), infoRow(QStringLiteral("آدرس فروشگاه:"), shop_.address),
                   infoRow(QStringLiteral("شماره تماس:"), shop_.phones())});
}

// The padding takes 16 from each side, so at a width of 400 the pieces have 368 to share. The
// white background belongs to the tree and is painted wherever the laid result is drawn.
BlockPtr InvoicePicture::build() const {
    const BlockPtr content = column({header(), space(16), customerInfo(), space(12), table(), rule(16, 1, kPictureGrey300),
                                     space(8), totals(), space(16), footer()});
    return box(content, {.padding = {16, 16, 16, 16}, .background = Qt::white});
}

Laid InvoicePicture::lay(qreal width) const {
    // A new loader drops what the last one held, so the logo is asked for afresh at each lay. It
    // must be in place before build, which loads through it. As this changes a member in a const
    // method, two threads must not lay the same object at once.
    pictures_ = PictureLoader();
    // Widths above kWidestWidth are cut to it, so a wide request yields a narrower picture than
    // asked for.
    return build()->lay(std::min(width, kWidestWidth));
}

QImage InvoicePicture::render(qreal width) const {
    const Laid laid = lay(width);
    // The size is rounded to whole pixels after scaling: with a ratio of 3, a height of 500.2
    // would give 1501 pixels.
    QImage picture((laid.size * kPixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is painted on it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // From here the painter works in layout units, and text is drawn at the full pixel size
    // instead of being enlarged afterwards.
    painter.scale(kPixelRatio, kPixelRatio);
    laid.paint(painter, {0, 0});
    return picture;
}

}  // namespace printing
