// Where the texts of the printed documents stand, read back from the PDF as a
// reader's tool reads it: a text meant for the right edge of its place ends
// there, one meant for the left starts there, a centred one sits in the
// middle, whatever the direction of its letters; and a name that ends in a
// Latin digit, or wraps onto more lines, never runs into the column beside it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/invoice/pdf_invoice_api.h"
#include "printing/layout/page_format.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/simple_pdf_api.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace ifx = invoice_fixtures;
namespace fx = ware_list_fixtures;

namespace {

// Within this much of where the layout puts it, in points: far less than a
// text's width, so a text at the wrong side of its place is always caught.
constexpr qreal kNear = 1;

const QString kTea = QStringLiteral("چای سیاه ممتاز 1");
const QString kHoney = QStringLiteral("عسل 2");

// The box of the topmost word on the first page that reads `text` and
// starts below `below`, the rightmost of a line that has two; an empty box
// when there is none.
QRectF wordBox(const std::vector<pdf_probe::Word>& words, const QString& text, qreal below = 0) {
    QRectF found;
    for (const pdf_probe::Word& word : words) {
        if (word.page != 1 || word.text != text || word.box.top() < below) continue;
        const bool sameLine = !found.isNull() && std::abs(word.box.top() - found.top()) < kNear;
        if (found.isNull() || (sameLine ? word.box.right() > found.right() : word.box.top() < found.top()))
            found = word.box;
    }
    return found;
}

// The words that mix Latin with Persian digits: a name run into its price.
QStringList glued(const std::vector<pdf_probe::Word>& words) {
    static const QRegularExpression latin(QStringLiteral("[0-9]")), persian(QStringLiteral("[۰-۹]"));
    QStringList found;
    for (const pdf_probe::Word& word : words)
        if (word.text.contains(latin) && word.text.contains(persian)) found << word.text;
    return found;
}

struct InvoiceCase {
    InvoiceFormat format;
    qreal pageWidth;  // in points
    qreal margin;     // left and right
    qreal padding;    // of the line table's cells
    bool unitPrice;
};

const InvoiceCase kInvoices[] = {
    {InvoiceFormat::roll80, 80 * kPointsPerMm, 5, 2, false}, {InvoiceFormat::roll72, 72 * kPointsPerMm, 5, 2, false},
    {InvoiceFormat::roll57, 57 * kPointsPerMm, 5, 2, false}, {InvoiceFormat::a5, 148 * kPointsPerMm, 20, 3, true},
    {InvoiceFormat::a4, 210 * kPointsPerMm, 20, 3, true},
};

}  // namespace

// The line table: "#" at the right edge of the page's content, the sums at
// its left, every other column's header and cells flush with the column's
// right edge, names and figures of different widths alike.
TEST(TextEdges, TheInvoiceLineTableKeepsEachColumnToItsSide) {
    model::Bill bill = ifx::twoLineBill();
    bill.purchases = std::vector<model::Purchase>{ifx::line(kTea.toStdString(), 10000, 12),
                                                  ifx::line(kHoney.toStdString(), 1250000, 3)};
    for (const InvoiceCase& c : kInvoices) {
        SCOPED_TRACE(int(c.format));
        const auto words = pdf_probe::words(PdfInvoiceApi(bill, ifx::shop()).generate(c.format).bytes);
        const qreal right = c.pageWidth - c.margin - c.padding;
        const qreal left = c.margin + c.padding;

        const QRectF hash = wordBox(words, QStringLiteral("#"));
        ASSERT_FALSE(hash.isNull());
        EXPECT_NEAR(hash.right(), right, kNear);
        const qreal table = hash.top();
        for (const char* number : {"۱", "۲"}) EXPECT_NEAR(wordBox(words, number, table).right(), right, kNear) << number;

        // A right-aligned RTL text ends at its first word.
        const auto sameRight = [&](const QStringList& column) {
            const QRectF head = wordBox(words, column.front(), table - kNear);
            ASSERT_FALSE(head.isNull()) << column.front().toStdString();
            for (const QString& cell : column.mid(1)) {
                const QRectF box = wordBox(words, cell, table);
                ASSERT_FALSE(box.isNull()) << cell.toStdString();
                EXPECT_NEAR(box.right(), head.right(), kNear) << cell.toStdString();
            }
        };
        sameRight({QStringLiteral("نام"), QStringLiteral("چای"), QStringLiteral("عسل")});
        sameRight({QStringLiteral("تعداد"), QStringLiteral("۱۲"), QStringLiteral("۳")});
        if (c.unitPrice) sameRight({QStringLiteral("قیمت"), QStringLiteral("۱۰,۰۰۰"), QStringLiteral("۱,۲۵۰,۰۰۰")});

        for (const char* sum : {"۱۲۰,۰۰۰", "۳,۷۵۰,۰۰۰"}) EXPECT_NEAR(wordBox(words, sum, table).left(), left, kNear) << sum;
        // The sum column's header: the leftmost word of the header row.
        qreal headLeft = c.pageWidth;
        for (const pdf_probe::Word& word : words)
            if (word.page == 1 && std::abs(word.box.center().y() - hash.center().y()) < 3)
                headLeft = std::min(headLeft, word.box.left());
        EXPECT_NEAR(headLeft, left, kNear);
        EXPECT_TRUE(glued(words).isEmpty()) << glued(words).join(u' ').toStdString();
    }
}

namespace {

// A name long enough to wrap in its box, with Latin words and
// digits among its Persian ones, and a word too long for any line, which
// breaks anywhere and so fills its lines to the edge.
const QString kLongName = QStringLiteral("شامپو ضدشوره Clear مردانه MEN400MLSHAMPOOBOTTLEWITHPUMP2024EDITIONXL");

// Far enough apart that a reader, and pdftotext, see two texts: well over
// the blank between two words.
constexpr qreal kClear = 5;

// The room between a right-to-left name and the next column, at its left:
// from the leftmost word of the name (or piece of its long word) on any of
// its lines to the rightmost word left of it and level with its lines.
qreal roomBeforeNextColumn(const std::vector<pdf_probe::Word>& words, const QString& name) {
    QRectF block;
    for (const pdf_probe::Word& word : words)
        if (word.page == 1 && word.text.size() > 1 && name.contains(word.text)) block |= word.box;
    qreal nextRight = -1e9;
    for (const pdf_probe::Word& word : words) {
        const QRectF& box = word.box;
        const bool level = box.bottom() > block.top() && box.top() < block.bottom();
        if (word.page == 1 && level && box.center().x() < block.left()) nextRight = std::max(nextRight, box.right());
    }
    EXPECT_FALSE(block.isNull() || nextRight == -1e9) << "no column beside the name";
    return block.left() - nextRight;
}

}  // namespace

// A name that wraps in its box stands clear of the price beside it, on
// every line it takes.
TEST(TextEdges, AWrappedNameOnTheSimpleListStandsClearOfThePrice) {
    model::PrintSettings settings = fx::portraitA4();
    settings.separateGroups = false;
    const std::vector<model::Ware> wares{fx::ware(kLongName.toStdString(), "الف", 2450000),
                                         fx::ware(kHoney.toStdString(), "الف", 1250000)};
    const auto words = pdf_probe::words(SimplePdfApi(wares, settings, ifx::shop()).render());
    EXPECT_GE(roomBeforeNextColumn(words, kLongName), kClear);
}

// Two boxes a line on a portrait A4 page, from its right margin: in each the
// name ends at the box's right padding and the price starts at its left.
TEST(TextEdges, TheSimpleListPutsNameAndPriceAtTheEndsOfTheirBox) {
    model::PrintSettings settings = fx::portraitA4();
    settings.separateGroups = false;
    const std::vector<model::Ware> wares{fx::ware(kTea.toStdString(), "الف", 10000),
                                         fx::ware(kHoney.toStdString(), "الف", 1250000)};
    const auto words = pdf_probe::words(SimplePdfApi(wares, settings, ifx::shop()).render());
    constexpr qreal kBox = 84 * kPointsPerMm, kPadding = 2 * kPointsPerMm;
    const qreal firstRight = 210 * kPointsPerMm - 10;
    const struct {
        const char* name;
        const char* price;
        qreal boxRight;
    } boxes[] = {{"چای", "۱۰,۰۰۰", firstRight}, {"عسل", "۱,۲۵۰,۰۰۰", firstRight - kBox}};
    for (const auto& b : boxes) {
        EXPECT_NEAR(wordBox(words, b.name).right(), b.boxRight - kPadding, kNear) << b.name;
        EXPECT_NEAR(wordBox(words, b.price).left(), b.boxRight - kBox + kPadding, kNear) << b.price;
    }
    // The Latin digit that ends a name stands apart from the price.
    EXPECT_FALSE(wordBox(words, QStringLiteral("1")).isNull());
    EXPECT_TRUE(glued(words).isEmpty()) << glued(words).join(u' ').toStdString();
}

// A table of three columns with fixed outer widths: "#" and the names at the
// right edge of their cells, the prices (column 0, the leftmost) centred.
TEST(TextEdges, TheCustomTableCentresColumnZeroAndRightAlignsTheRest) {
    model::PrintSettings settings = fx::portraitA4();
    for (auto& [key, shown] : *settings.showMap) shown = key == "sale";
    settings.separateGroups = false;
    constexpr qreal kPrices = 150, kNumbers = 40, kPadding = 5;
    settings.columnWidths = model::IndexedReals{{0, kPrices}, {2, kNumbers}};
    const std::vector<model::Ware> wares{fx::ware(kTea.toStdString(), "الف", 10000),
                                         fx::ware(kHoney.toStdString(), "الف", 1250000)};
    const auto words = pdf_probe::words(CustomPdfApi(wares, settings, ifx::shop(), {}).render());
    const qreal right = 210 * kPointsPerMm - 10, left = 10;

    const QRectF hash = wordBox(words, QStringLiteral("#"));
    ASSERT_FALSE(hash.isNull());
    EXPECT_NEAR(hash.right(), right - kPadding, kNear);
    for (const char* number : {"۱", "۲"}) EXPECT_NEAR(wordBox(words, number, hash.top()).right(), right - kPadding, kNear);
    for (const char* name : {"نام", "چای", "عسل"})
        EXPECT_NEAR(wordBox(words, name, hash.top() - kNear).right(), right - kNumbers - kPadding, kNear) << name;
    for (const char* price : {"۱۰,۰۰۰", "۱,۲۵۰,۰۰۰"})
        EXPECT_NEAR(wordBox(words, price, hash.top()).center().x(), left + kPrices / 2, kNear) << price;
}
