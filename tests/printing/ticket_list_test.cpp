#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/layout/page_format.h"
#include "printing/ware_list/ticket_pdf_api.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace fx = ware_list_fixtures;

namespace {

constexpr qreal kLabelPlace = 54 * kPointsPerMm;

model::PrintSettings withSerials(const char* pageSize = "A4") {
    model::PrintSettings settings = fx::portraitA4();
    settings.pageSize = pageSize;
    for (auto& [key, shown] : *settings.showMap)
        if (key == "serial") shown = true;
    return settings;
}

QByteArray labels(std::vector<model::Ware> wares, model::PrintSettings settings, LayoutTrace* trace = nullptr) {
    return TicketPdfApi(std::move(wares), std::move(settings), invoice_fixtures::shop()).render(trace);
}

// Every Code 128 that zbarimg finds on the first page at a printer's dots per inch.
QStringList readBarcodes(const QByteArray& pdf, int dpi) {
    QTemporaryDir dir;
    const QString png = pdf_probe::renderPage(pdf, dir.filePath("page"), 1, dpi);
    QProcess zbar;
    zbar.start("zbarimg", {"-q", "--raw", "-Sdisable", "-Scode128.enable", png});
    zbar.waitForFinished(60000);
    QStringList found = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    found.sort();
    return found;
}

}  // namespace

TEST(TicketList, BarcodesReadBackAsTheirSerials) {
    if (QStandardPaths::findExecutable("zbarimg").isEmpty()) GTEST_SKIP() << "zbarimg is not installed";
    const struct {
        std::string serial;
        const char* read;  // nullptr: no bars
        bool at203;        // read at a desk label printer's 203 dots per inch: two dots a module fit the label
    } cases[] = {
        {"ABC-12345", "ABC-12345", true},
        {"WARE-2024-000123", "WARE-2024-000123", false},
        {"12345678901234567890", "12345678901234567890", true},
        {"12345678901234567890123456", "12345678901234567890123456", false},
        {"SN-2024-ABCDEFGH-123", "SN-2024-ABCDEFGH-123", false},
        {"", nullptr, true},
        {"۱۲۳۴", "1234", true},
        {"کالا۱۲", nullptr, true},
    };
    std::vector<model::Ware> wares;
    QStringList at203;
    QStringList at300;
    for (const auto& c : cases) {
        model::Ware ware = fx::ware("برچسب", "گروه", 5000);
        ware.serial = c.serial;
        wares.push_back(ware);
        if (c.read && c.at203) at203 << c.read;
        if (c.read) at300 << c.read;
    }
    at203.sort();
    at300.sort();
    const QByteArray pdf = labels(wares, withSerials());
    const QStringList read203 = readBarcodes(pdf, 203);
    for (const QString& serial : at203) EXPECT_TRUE(read203.contains(serial)) << serial.toStdString();
    for (const QString& serial : read203) EXPECT_TRUE(at300.contains(serial)) << serial.toStdString();
    EXPECT_EQ(readBarcodes(pdf, 300), at300);
    // A serial without bars is still written on its label.
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(pdf), "کالا12"));
}

TEST(TicketList, SerialsArePrintedOnlyWhenShown) {
    model::Ware ware = fx::ware("برچسب", "گروه", 5000);
    ware.serial = "HIDDEN-1";
    EXPECT_FALSE(pdf_probe::text(labels({ware}, fx::portraitA4())).contains("HIDDEN-1"));
    EXPECT_TRUE(pdf_probe::text(labels({ware}, withSerials())).contains("HIDDEN-1"));
}

TEST(TicketList, ThreeLabelsALineOnA4AndTwoOnA5AcrossThePageInListOrder) {
    const struct {
        const char* page;
        int perLine;
    } cases[] = {{"A4", 3}, {"A5", 2}};
    for (const auto& c : cases) {
        LayoutTrace trace;
        labels(fx::wares(7, 3), withSerials(c.page), &trace);
        std::vector<qreal> widths;
        std::vector<qreal> rights;
        for (const TraceEntry& entry : trace)
            if (entry.tag == "line") {
                widths.push_back(entry.rect.width());
                rights.push_back(entry.rect.right());
            }
        ASSERT_FALSE(widths.empty());
        // Right to left: a short last line starts at the right margin too.
        EXPECT_NEAR(rights.back(), rights.front(), 0.01) << c.page;
        // The columns share the page's width: no room is left for another label.
        const qreal column = widths.front() / c.perLine;
        EXPECT_GE(column, kLabelPlace) << c.page;
        EXPECT_LT(widths.front() / (c.perLine + 1), kLabelPlace) << c.page;
        EXPECT_NEAR(widths.back(), (7 % c.perLine ? 7 % c.perLine : c.perLine) * column, 0.01) << c.page;
    }
}

// A label drawn in part is told once, with its serial: bars Code 128 cannot
// make, or bars too many for a label printer's dots across the label.
TEST(TicketList, ASerialWithoutReadableBarsIsToldOnce) {
    const struct {
        std::string serial;
        bool told;
    } cases[] = {{"ABC-12345", false}, {"12345678901234567890", false}, {"کالا۱۲", true}, {"SN-2024-ABCDEFGH-123", true}};
    for (const auto& c : cases) {
        model::Ware ware = fx::ware("برچسب", "گروه", 5000);
        ware.serial = c.serial;
        TicketPdfApi api({ware}, withSerials(), invoice_fixtures::shop());
        const QByteArray pdf = api.render();
        const std::vector<PictureProblem> problems = api.problems();
        ASSERT_EQ(problems.size(), c.told ? 1u : 0u) << c.serial;
        if (c.told) {
            EXPECT_EQ(problems[0].path, QString::fromStdString(c.serial));
            EXPECT_FALSE(problems[0].title.isEmpty());
        }
    }
}
