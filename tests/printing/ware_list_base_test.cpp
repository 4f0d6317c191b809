/*
 * Exercises the shared PDF base of the ware lists through a small subclass that supplies plain
 * text lines as content. A test sets up print settings, renders or saves a list, then checks the
 * result from two sides: pdf_probe reads sizes and words back out of the finished bytes, while a
 * LayoutTrace tells on which zero-based page a tagged block landed. Tests that need files on disk
 * run on the RecorderTest fixture and build their paths with its path().
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <numeric>

#include "app/recorder_fixture.h"
#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "printing/layout/column_block.h"
#include "printing/layout/text_block.h"
#include "printing/layout/document.h"
#include "printing/output/pdf_api.h"
#include "printing/print_fonts.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace fx = ware_list_fixtures;

namespace {

// The base with content of the test's making: one line per ware, or each
// group's wares under its header.
class ProbeList : public WareListPdf {
public:
    ProbeList(std::vector<model::Ware> wares, model::PrintSettings settings)
        : WareListPdf(std::move(wares), std::move(settings), invoice_fixtures::shop()) {}

    // Makes one text block per ware, in the order given. Each ware needs a name, which the
    // fixture's wares have.
    ListSection lines(const std::vector<const model::Ware*>& list) const {
        ListSection section;
        for (const model::Ware* ware : list)
            section.push_back(text(QString::fromStdString(*ware->wareName), {parts().theme().font(14)}));
        return section;
    }
    // The loop has to bind by reference: the pointers collected here are read by lines(), and the
    // address of a loop copy would be dead by then.
    ListSection flat() const {
        std::vector<const model::Ware*> all;
        for (const model::Ware& ware : wares()) all.push_back(&ware);
        return lines(all);
    }
    // Renders everything as a single section. Callers that only look at the bytes leave the trace
    // out.
    QByteArray flatPdf(LayoutTrace* trace = nullptr) { return render({flat()}, trace); }
    // The base does the grouping and calls back for the content of a group, so the lambda only
    // turns that group's wares into lines.
    QByteArray groupedPdf(LayoutTrace* trace) {
        return render(groupedSections([this](const WareGroup& group) { return lines(group.wares); }), trace);
    }
    // Puts the main price box and the second price box into one section. The ware is passed
    // straight to the box and need not be in the list, so callers build the list empty.
    QByteArray pricesPdf(const model::Ware& ware, std::optional<double> second) {
        return render({{parts().priceHolder(ware), parts().priceHolder2("قیمت دوم", second, false)}});
    }
    // Goes through generatePdf, which unlike render leaves a file behind and hands back its path
    // together with the problems met on the way.
    ListPdf save() { return generatePdf("probe_ware_list.pdf", {flat()}); }
    const ListParts& shared() const { return parts(); }
};

// Keeps trace order and repeats, so comparing the result with {0, 1, 2} proves one such block on
// each of three pages, not merely at least one.
std::vector<int> pagesOf(const LayoutTrace& trace, const QString& tag) {
    std::vector<int> pages;
    for (const TraceEntry& entry : trace)
        if (entry.tag == tag) pages.push_back(entry.page);
    return pages;
}

}  // namespace

// A missing or empty name gives the default unchanged. Otherwise slashes, backslashes and control
// characters such as the tab are dropped and ".pdf" is appended, even to a name that already ends
// in it: "../x/y" becomes "..xy" and then "..xy.pdf". When only dots and spaces remain, as in " .
// " or "..", the default is used again.
TEST(WareListBase, FileNameIsCleanedOrTheDefault) {
    const struct {
        std::optional<std::string> typed;
        const char* expected;
    } cases[] = {
        {std::nullopt, "probe_ware_list.pdf"}, {"", "probe_ware_list.pdf"},   {"بهار", "بهار.pdf"},
        {"list.pdf", "list.pdf.pdf"},         {"../x/y", "..xy.pdf"},        {"a\\b\tc", "abc.pdf"},
        {"/", "probe_ware_list.pdf"},         {" . ", "probe_ware_list.pdf"}, {"..", "probe_ware_list.pdf"},
    };
    for (const auto& c : cases) {
        model::PrintSettings settings;
        settings.fileName = c.typed;
        EXPECT_EQ(ProbeList({}, settings).fileName("probe_ware_list.pdf"), QString::fromUtf8(c.expected))
            << c.typed.value_or("<none>");
    }
}

// Sizes are in millimetres after turning: A4 is 210 x 297 upright and 297 x 210 on its side. With
// nothing set the page is A4 landscape, and the size name is matched by case, so "a5" falls back
// to A4 rather than giving A5.
TEST(WareListBase, PageSizeAndOrientationFollowTheSettings) {
    const struct {
        std::optional<std::string> size;
        std::optional<std::string> orientation;
        QSizeF mm;
    } cases[] = {
        {"A4", "عمودی", {210, 297}}, {"A5", "عمودی", {148, 210}},  {"A3", "عمودی", {297, 420}},
        {"A4", "افقی", {297, 210}},  {std::nullopt, std::nullopt, {297, 210}}, {"a5", "عمودی", {210, 297}},
    };
    for (const auto& c : cases) {
        model::PrintSettings settings;
        settings.pageSize = c.size;
        settings.pageOrientation = c.orientation;
        const std::vector<QSizeF> sizes = pdf_probe::pageSizes(ProbeList(fx::wares(2), settings).flatPdf());
        ASSERT_EQ(sizes.size(), 1u);
        EXPECT_TRUE(pdf_probe::sameSize(sizes[0], pdf_probe::millimetres(c.mm.width(), c.mm.height())))
            << c.size.value_or("<none>") << ": " << sizes[0].width() << " x " << sizes[0].height();
    }
}

TEST(WareListBase, LongListRepeatsHeaderAndFooterOnEveryPage) {
    model::PrintSettings settings = fx::portraitA4();
    // Unset is not the same as false here: the date is still expected on each page below.
    settings.showCurrentDate = std::nullopt;
    LayoutTrace trace;
    const QByteArray pdf = ProbeList(fx::wares(90), settings).flatPdf(&trace);
    const int pages = static_cast<int>(pdf_probe::pageSizes(pdf).size());
    ASSERT_GE(pages, 2);
    // Builds 0, 1, ... pages - 1, so the two comparisons demand exactly one header and one footer
    // per page, in page order.
    std::vector<int> every(pages);
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(pagesOf(trace, "header"), every);
    EXPECT_EQ(pagesOf(trace, "footer"), every);
    const QString folded = pdf_probe::text(pdf);
    EXPECT_TRUE(pdf_probe::hasWords(folded, "فروشگاه تارو"));
    // The date shows in the shop row and again on the line below the block.
    EXPECT_EQ(folded.count(QStringLiteral("1403/01/13")), 2 * pages);
    EXPECT_TRUE(pdf_probe::hasWords(folded, "تاریخ روز"));
    EXPECT_TRUE(pdf_probe::hasWords(folded, "شماره تماس"));
    EXPECT_TRUE(pdf_probe::numbers(folded).count("1403/01/13"));
    // The last ware's name shows that the list ran to its end over the page breaks.
    EXPECT_TRUE(pdf_probe::hasWords(folded, "کالای 90"));
}

TEST(WareListBase, HeaderAndFooterCanBeLeftOut) {
    model::PrintSettings settings = fx::portraitA4();
    // The date has a switch of its own beside those of header and footer, so all three are turned
    // off. The last ware must still be printed.
    settings.showHeader = false;
    settings.showCurrentDate = false;
    settings.showFooter = false;
    LayoutTrace trace;
    const QString folded = pdf_probe::text(ProbeList(fx::wares(3), settings).flatPdf(&trace));
    EXPECT_TRUE(pagesOf(trace, "header").empty());
    EXPECT_TRUE(pagesOf(trace, "footer").empty());
    EXPECT_FALSE(pdf_probe::hasWords(folded, "فروشگاه تارو"));
    EXPECT_TRUE(pdf_probe::hasWords(folded, "کالای 3"));
}

TEST(WareListBase, GroupsShareAPageOrStartTheirOwn) {
    for (const bool ownPages : {false, true}) {
        model::PrintSettings settings = fx::portraitA4();
        settings.separatePagesForGroups = ownPages;
        LayoutTrace trace;
        // Six wares in three groups give two wares per group. Sharing, all of them fit on page 0;
        // with a page for each group, the third group's header lands on page 2.
        ProbeList(fx::wares(6, 3), settings).groupedPdf(&trace);
        EXPECT_EQ(pagesOf(trace, "group گروه 1"), std::vector<int>{0});
        EXPECT_EQ(pagesOf(trace, "group گروه 3"), std::vector<int>{ownPages ? 2 : 0}) << ownPages;
    }
    // Without separate groups no group header is laid out at all, so the trace holds no such tag.
    model::PrintSettings together = fx::portraitA4();
    together.separateGroups = false;
    LayoutTrace trace;
    ProbeList(fx::wares(6, 3), together).groupedPdf(&trace);
    EXPECT_TRUE(pagesOf(trace, "group گروه 1").empty());
}

TEST(WareListBase, PriceBoxShowsTheDiscountOnlyWhenThereIsOne) {
    const model::PrintSettings settings = fx::portraitA4();
    // A sale price of 200 with 10 percent off must show 200, 10 and the reduced 180. The second
    // price is 0 here, which hides its box just as a missing one does.
    const QString discounted =
        pdf_probe::text(ProbeList({}, settings).pricesPdf(fx::ware("چای", "نوشیدنی", 200, 10), 0));
    const std::set<QString> numbers = pdf_probe::numbers(discounted);
    EXPECT_TRUE(numbers.count("200") && numbers.count("180") && numbers.count("10")) << discounted.toStdString();
    EXPECT_TRUE(discounted.contains(u'%'));
    EXPECT_TRUE(pdf_probe::hasWords(discounted, "ریال"));
    EXPECT_FALSE(pdf_probe::hasWords(discounted, "قیمت دوم"));

    const QString plain = pdf_probe::text(ProbeList({}, settings).pricesPdf(fx::ware("چای", "نوشیدنی", 200), 350));
    EXPECT_FALSE(pdf_probe::numbers(plain).count("180"));
    EXPECT_FALSE(plain.contains(u'%'));
    EXPECT_TRUE(pdf_probe::hasWords(plain, "قیمت دوم"));
    EXPECT_TRUE(pdf_probe::numbers(plain).count("350"));
}

// The blocks are still returned when there is nothing to show, but with a height of zero, so a
// section can add them without leaving a gap.
TEST(WareListBase, EmptyPriceBoxesAndGroupHeadersTakeNoRoom) {
    model::PrintSettings settings;
    settings.separateGroups = false;
    const ProbeList list({}, settings);
    for (const BlockPtr& block : {list.shared().priceHolder2("x", std::nullopt, true),
                                  list.shared().priceHolder2("x", 0, false), list.shared().categoryHeader("g")})
        EXPECT_EQ(block->lay(300).size.height(), 0);
}

using WareListFiles = RecorderTest;

TEST_F(WareListFiles, PictureCoverIsAPageOfItsOwnWithoutHeader) {
    QImage cover(300, 400, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    for (const char* suffix : {".png", ".PNG"}) {
        // The variable being declared already hides the fixture's path() inside its own
        // initializer, hence the explicit this.
        const QString path = this->path(QStringLiteral("cover") + suffix);
        // The format is named explicitly, so both files hold the same PNG data and only the case
        // of the suffix differs.
        ASSERT_TRUE(cover.save(path, "PNG"));
        model::PrintSettings settings = fx::portraitA4();
        settings.coverPagePath = path.toStdString();
        LayoutTrace trace;
        const QByteArray pdf = ProbeList(fx::wares(2), settings).flatPdf(&trace);
        EXPECT_EQ(pdf_probe::pageSizes(pdf).size(), 2u);
        EXPECT_EQ(pagesOf(trace, "cover"), std::vector<int>{0});
        EXPECT_EQ(pagesOf(trace, "header"), std::vector<int>{1});
    }
}

TEST_F(WareListFiles, SavesUnderItsNameAndReportsBadPicturesWithoutFailing) {
    const QString broken = path("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
    // Closing flushes the bytes to disk before the list tries to load the picture.
    file.close();
    model::PrintSettings settings = fx::portraitA4();
    settings.fileName = "فهرست/بهار";
    settings.backgroundImagePath = broken.toStdString();
    settings.watermarkImagePath = path("missing.png").toStdString();
    const ListPdf saved = ProbeList(fx::wares(4), settings).save();
    EXPECT_TRUE(saved.path.endsWith(QStringLiteral("/فهرستبهار.pdf")));
    QFile written(saved.path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(written.readAll()), "کالای 4"));
    // Two pictures are bad, but only the one that exists and cannot be decoded is reported; the
    // missing watermark adds no entry.
    ASSERT_EQ(saved.problems.size(), 1u);
    EXPECT_EQ(saved.problems[0].path, broken);
}

TEST_F(WareListFiles, APdfCoverThatCannotBeJoinedFailsAfterTheListIsSaved) {
    model::PrintSettings settings = fx::portraitA4();
    // No file is created at this path. The upper-case suffix still has to be taken as a PDF cover,
    // and the list itself is written to docs before the joining fails.
    settings.coverPagePath = path("cover.PDF").toStdString();
    EXPECT_THROW(ProbeList(fx::wares(2), settings).save(), DocumentFileError);
    EXPECT_TRUE(QFile::exists(path("docs/probe_ware_list.pdf")));
}

TEST_F(WareListFiles, APdfCoverIsJoinedInFrontKeepingEveryPageAsItIs) {
    // A two-page cover on small landscape pages, before a list on A3 landscape.
    Document coverPages(PageFormat::sheet(210, 148, {10, 10, 10, 10}));
    coverPages.add(text(QStringLiteral("جلد اول"), {PrintFonts::named(QStringLiteral("mitra"), 20)}));
    coverPages.breakPage();
    coverPages.add(text(QStringLiteral("جلد دوم"), {PrintFonts::named(QStringLiteral("mitra"), 20)}));
    const QString cover = path("cover.PDF");
    PdfApi::saveDocumentAt(cover, coverPages.render());

    model::PrintSettings settings = fx::portraitA4();
    settings.pageSize = "A3";
    settings.pageOrientation = "افقی";
    settings.coverPagePath = cover.toStdString();
    // The plain list is saved first under its usual name, then the joined document goes beside it
    // with "_final" in its name; both must exist afterwards.
    const ListPdf saved = ProbeList(fx::wares(3), settings).save();
    EXPECT_TRUE(saved.path.endsWith(QStringLiteral("docs/probe_ware_list_final.pdf"))) << saved.path.toStdString();
    QFile joined(saved.path);
    ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
    const QByteArray pdf = joined.readAll();
    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    // Page sizes are in points, 72 to an inch of 25.4 mm: 210 mm is 595.3, 148 mm is 419.5, 420 mm
    // is 1190.6 and 297 mm is 841.9, hence the tolerance of one.
    EXPECT_NEAR(sizes[0].width(), 595, 1);
    EXPECT_NEAR(sizes[1].height(), 420, 1);
    EXPECT_NEAR(sizes[2].width(), 1191, 1);
    EXPECT_NEAR(sizes[2].height(), 842, 1);
    // Copied as text, not as pictures of the pages.
    const QString words = pdf_probe::letters(pdf_probe::text(pdf));
    EXPECT_LT(words.indexOf(pdf_probe::letters("جلد دوم")), words.indexOf(pdf_probe::letters("کالای 3")));
    EXPECT_TRUE(QFile::exists(path("docs/probe_ware_list.pdf")));
}
