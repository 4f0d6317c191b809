/*
 * Checks the table form of a ware list, from its cell texts to the finished pages. Headers, rows
 * and column widths are asked of CustomPdfApi directly, without rendering. Repeated heads, page
 * breaks and row colours are checked on a render, through its LayoutTrace and the drawn page.
 * Columns are listed from the right, as they are read, whereas configured widths are numbered from
 * the left.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <numeric>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/list_theme.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace fx = ware_list_fixtures;

namespace {

// Sets every column switch to the same value. Tests that want a single column start from all off
// and change the map again.
model::PrintSettings showing(bool all) {
    model::PrintSettings settings = fx::portraitA4();
    for (auto& [key, shown] : *settings.showMap) shown = all;
    return settings;
}

CustomPdfApi customList(std::vector<model::Ware> wares, model::PrintSettings settings, SaleLabels labels = {}) {
    return CustomPdfApi(std::move(wares), std::move(settings), invoice_fixtures::shop(), std::move(labels));
}

// Pointers into the list held by `api`, which must therefore outlive them. `from` leaves out the
// leading wares, as a later group's table would.
std::vector<const model::Ware*> pointers(const CustomPdfApi& api, size_t from = 0) {
    std::vector<const model::Ware*> list;
    for (size_t i = from; i < api.wares().size(); ++i) list.push_back(&api.wares()[i]);
    return list;
}

// Page numbers count from 0 and are kept in trace order with repeats, so a page with two tables
// would appear twice.
std::vector<int> pagesTagged(const LayoutTrace& trace, const QString& tag) {
    std::vector<int> pages;
    for (const TraceEntry& entry : trace)
        if (entry.tag == tag) pages.push_back(entry.page);
    return pages;
}

}  // namespace

TEST(CustomList, ColumnsRunFromTheRightInTheirOrder) {
    const QString currency = invoice_fixtures::shop().currencyLabel;
    // The number and the name have no switch here: they remain with everything off.
    EXPECT_EQ(customList({}, showing(false)).headers(), (QStringList{"#", "نام محصول"}));
    EXPECT_EQ(customList({}, showing(true)).headers(),
              (QStringList{"#", "نام محصول", "سریال", "تعداد", "قیمت خرید (" + currency + ")",
                           "قیمت فروش (" + currency + ")", "قیمت فروش2 (" + currency + ")",
                           "قیمت فروش3 (" + currency + ")", "توضیحات"}));
    SaleLabels own;
    // Index 1 names the `sale2` column. The custom name replaces the default one, but the currency
    // is still added after it.
    own.names[1] = "عمده";
    model::PrintSettings onlySecond = showing(false);
    for (auto& [key, shown] : *onlySecond.showMap) shown = key == "sale2";
    EXPECT_EQ(customList({}, onlySecond, own).headers().last(), "عمده (" + currency + ")");
}

TEST(CustomList, CellsShowTheStoredValuesNumberedOverTheWholeList) {
    std::vector<model::Ware> wares = {fx::ware("کالا 7", "الف", 200, 10), fx::ware("دوم", "ب", 1500)};
    wares[0].quantity = 2.5;
    wares[0].sale2 = 300;
    wares[0].description = "شرح";
    // Stored as a real number, so it keeps its decimal and prints as ۵٫۰.
    wares[1].quantity = model::Number(5.0);
    wares[1].serial.reset();
    wares[1].description.reset();
    const CustomPdfApi api = customList(wares, showing(true));
    const std::vector<QStringList> rows = api.rowData(pointers(api));
    // The stored first price, before the discount; none of a second or third price is 0.
    EXPECT_EQ(rows[0], (QStringList{"۱", "کالا ۷", "WARE-200", "۲٫۵", "۱۶۰", "۲۰۰", "۳۰۰", "۰", "شرح"}));
    // A missing serial or description leaves an empty cell, while a missing second or third price
    // prints as zero.
    EXPECT_EQ(rows[1], (QStringList{"۲", "دوم", "", "۵٫۰", "۱,۲۰۰", "۱,۵۰۰", "۰", "۰", ""}));
    // A group's own table numbers on from the groups before it.
    EXPECT_EQ(api.rowData(pointers(api, 1))[0][0], "۲");
}

TEST(CustomList, ColumnWidthsCountFromTheLeftAndFillThePage) {
    const qreal width = 500;
    model::PrintSettings settings = showing(true);
    // Entry 0 is the leftmost column, which is the last one in the table's own order: of nine
    // columns, entry i sets widths[8 - i].
    settings.columnWidths = model::IndexedReals{{0, 100}};
    const CustomPdfApi api = customList(fx::wares(3), settings);
    const std::vector<qreal> widths = api.table(api.rowData(pointers(api)))->columnWidths(width);
    ASSERT_EQ(widths.size(), 9u);
    EXPECT_NEAR(widths.back(), 100, 0.01);  // the leftmost, the description
    EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), width, 0.01);

    // Fixed widths beyond the page are scaled down with the rest; 0 or less is no entry.
    settings.columnWidths = model::IndexedReals{{0, 900}, {1, 900}, {2, -5}, {40, 30}};
    const CustomPdfApi wide = customList(fx::wares(3), settings);
    const std::vector<qreal> squeezed = wide.table(wide.rowData(pointers(wide)))->columnWidths(width);
    EXPECT_NEAR(std::accumulate(squeezed.begin(), squeezed.end(), 0.0), width, 0.01);
    // Entries 0 and 1 asked for the same 900, so they must still be equal after shrinking to fit
    // 500.
    EXPECT_NEAR(squeezed[8], squeezed[7], 0.01);
    // Entry 2 was negative and is ignored, so its column still gets some width. Entry 40 names no
    // column and must do no harm.
    EXPECT_GT(squeezed[6], 0);
}

TEST(CustomList, HeaderTextIsWhiteOnDarkBorderColours) {
    const struct {
        QRgb border;
        bool dark;
    } cases[] = {{0x000000, true}, {0x9D9D9D, true}, {0x9E9E9E, false}, {0xF44336, true},
                 {0x607D8B, true}, {0xE0E0E0, false}, {0xFFFFFF, false}};
    // The two neighbouring greys pin the limit: 0x9D (157) still counts as dark and 0x9E (158) no
    // longer does.
    for (const auto& c : cases) EXPECT_EQ(ListTheme::isDark(QColor(c.border)), c.dark) << std::hex << c.border;
}

TEST(CustomList, LongTablesRepeatTheirHeadAndGroupsMayStartPages) {
    LayoutTrace flat;
    customList(fx::wares(60), showing(true)).render(&flat);
    const std::vector<int> heads = pagesTagged(flat, "table-header");
    ASSERT_GE(heads.size(), 2u);
    EXPECT_EQ(heads[0], 0);
    EXPECT_EQ(heads[1], 1);

    model::PrintSettings ownPages = showing(false);
    ownPages.separatePagesForGroups = true;
    LayoutTrace grouped;
    const QByteArray pdf = customList(fx::wares(6, 3), ownPages).render(&grouped);
    // One head on each page and no more: each group of two wares fits its page, so no head is
    // repeated.
    EXPECT_EQ(pagesTagged(grouped, "table-header"), (std::vector<int>{0, 1, 2}));
    const QString text = pdf_probe::text(pdf);
    for (const char* name : {"گروه 1", "گروه 2", "گروه 3", "کالای 6"}) EXPECT_TRUE(pdf_probe::hasWords(text, name)) << name;
}

TEST(CustomList, RowsAlternateTheirFill) {
    model::PrintSettings settings = showing(false);
    settings.tableBackgroundColor.reset();
    settings.alternateRowColor.reset();
    settings.separateGroups = false;
    // Rendered pages hold the row colours; check the first two rows' middles.
    const auto fills = [](const model::PrintSettings& s) {
        LayoutTrace trace;
        const QByteArray pdf = customList(fx::wares(3), s).render(&trace);
        // A folder of its own: two test runs at once must not draw over each other's page.
        const QTemporaryDir folder;
        // At 72 dots to the inch a pixel is a point, so traced rectangles serve as pixel positions
        // unscaled. Page 1 here is page 0 of the trace.
        const QImage page(pdf_probe::renderPage(pdf, folder.filePath("custom_rows"), 1, 72));
        std::vector<QRgb> colours;
        // Each row is sampled 3 points inside its left edge at mid-height. The mask drops the
        // alpha byte that pixel() returns, so plain RGB values can be compared.
        for (const TraceEntry& entry : trace)
            if (entry.tag == "table-row")
                colours.push_back(page.pixel(QPoint(int(entry.rect.left() + 3), int(entry.rect.center().y()))) & 0xFFFFFF);
        return colours;
    };
    EXPECT_EQ(fills(settings), (std::vector<QRgb>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    settings.alternateRowColor = 0xFFD0DEFF;
    settings.tableBackgroundColor = 0xFFFFFF00;
    // The alternate colour goes to the first and third rows, and the table's background to the
    // second.
    EXPECT_EQ(fills(settings), (std::vector<QRgb>{0xD0DEFF, 0xFFFF00, 0xD0DEFF}));
}
