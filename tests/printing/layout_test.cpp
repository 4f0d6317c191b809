/*
 * Checks how blocks share out a width, how text wraps and aligns, and how Document spreads blocks
 * over pages and writes them as PDF. A block's lay returns a size and a paint function; Probe
 * records the rectangles it is painted at, so positions can be compared with numbers worked out by
 * hand. Page tests read the LayoutTrace filled by render, or the finished bytes through pdf_probe
 * and WrittenPdf. The tests on drawing in parts depend on the state of the thread pool, so they
 * set up a PoolThreads first.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>

#include "pdf_probe.h"
#include "pool_threads.h"
#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/document.h"
#include "printing/layout/measured_text.h"
#include "printing/layout/row_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/stored_deflate.h"
#include "printing/layout/table_block.h"
#include "printing/layout/text_block.h"
#include "printing/layout/written_pdf.h"
#include "printing/print_fonts.h"

using namespace printing;

namespace {

// A block of a given size that notes where it was painted.
class Probe final : public Block {
public:
    // The vector belongs to the test and has to outlive the painting, as the probe keeps just a
    // pointer to it.
    Probe(qreal width, qreal height, std::vector<QRectF>* painted) : width_(width), height_(height), painted_(painted) {}
    // The probe takes the whole width it is offered; width_ counts only as its natural width. The
    // paint function captures this, so the probe must still exist when it is painted.
    Laid lay(qreal width) const override {
        return {QSizeF(width, height_), [this, width](QPainter&, const QPointF& at) {
                    painted_->emplace_back(at, QSizeF(width, height_));
                }, QStringLiteral("probe")};
    }
    qreal naturalWidth() const override { return width_; }

private:
    qreal width_, height_;
    std::vector<QRectF>* painted_;
};

// A block half a page high whose painting fails.
class Failing final : public Block {
public:
    // Laying out succeeds and the exception comes from the paint function, so the failure strikes
    // while a page is being drawn. The height of 80 is half of the 160-point body.
    Laid lay(qreal width) const override {
        return {QSizeF(width, 80), [](QPainter&, const QPointF&) { throw std::runtime_error("the paint failed"); }, {}};
    }
    qreal naturalWidth() const override { return 0; }
};

// The canvas can be smaller than the row, because probes draw nothing and just note their place.
void paintRow(const RowBlock& row, qreal width) {
    QImage canvas(10, 10, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    row.lay(width).paint(painter, {0, 0});
}

TextStyle style(qreal size) { return {PrintFonts::font(FontRole::base, size)}; }

}  // namespace

TEST(RowBlock, PlacesItemsFromTheRightAsTheMainAxisSays) {
    // Two items of 30 in a row of 100 leave 40 free, and the first item is the rightmost. At the
    // start they stand at 70 and 40; centred, 20 stays free at both ends, giving 50 and 20. Evenly
    // spaced, the 40 is split into three gaps of 13.33, so the second item starts at 13.33 and the
    // first at 100 - 13.33 - 30 = 56.67.
    const struct {
        MainAxis axis;
        std::vector<qreal> lefts;  // of the first, then the second item
    } cases[] = {
        {MainAxis::start, {70, 40}},
        {MainAxis::center, {50, 20}},
        {MainAxis::spaceBetween, {70, 0}},
        {MainAxis::spaceEvenly, {100 - 40.0 / 3 - 30, 40.0 / 3}},
    };
    for (const auto& c : cases) {
        std::vector<QRectF> painted;
        RowBlock row({{std::make_shared<Probe>(30, 5, &painted)}, {std::make_shared<Probe>(30, 8, &painted)}}, c.axis);
        paintRow(row, 100);
        ASSERT_EQ(painted.size(), 2u);
        EXPECT_NEAR(painted[0].left(), c.lefts[0], 1e-9) << int(c.axis);
        EXPECT_NEAR(painted[1].left(), c.lefts[1], 1e-9) << int(c.axis);
    }
}

TEST(RowBlock, SharesWhatFixedAndNaturalItemsLeaveAndShrinksNaturalOnesThatDoNotFit) {
    std::vector<QRectF> painted;
    // The fixed item takes 20 of the 100, and the other 80 are split 3 to 1 into 60 and 20.
    RowBlock shared({{std::make_shared<Probe>(0, 5, &painted), ItemWidth::fixed(20)},
                     {std::make_shared<Probe>(0, 5, &painted), ItemWidth::share(3)},
                     {std::make_shared<Probe>(0, 5, &painted), ItemWidth::share(1)}});
    paintRow(shared, 100);
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_DOUBLE_EQ(painted[0].width(), 20);
    EXPECT_DOUBLE_EQ(painted[1].width(), 60);
    EXPECT_DOUBLE_EQ(painted[2].width(), 20);

    // Both rows record into the same vector; without clearing it, the indexes below would still
    // read the first row.
    painted.clear();
    // The gap of 10 leaves 100 of the 110 points for items that want 150 + 50 = 200. Both are
    // halved, to 75 and 25, so the second one ends up exactly at the left edge: 110 - 75 - 10 - 25
    // = 0.
    RowBlock crowded({{std::make_shared<Probe>(150, 5, &painted)}, {std::make_shared<Probe>(50, 5, &painted)}},
                     MainAxis::start, CrossAxis::top, 10);
    paintRow(crowded, 110);
    EXPECT_DOUBLE_EQ(painted[0].width(), 75);
    EXPECT_DOUBLE_EQ(painted[1].width(), 25);
    EXPECT_DOUBLE_EQ(painted[1].left(), 0);
}

TEST(MeasuredText, WrapsAtItsWidthAndStopsAtItsLineLimit) {
    const QString words = QStringLiteral("یک دو سه چهار پنج شش هفت هشت نه ده یازده دوازده سیزده چهارده");
    const MeasuredText oneLine(words, style(10), 10000);
    EXPECT_EQ(oneLine.lineCount(), 1);
    EXPECT_LE(oneLine.usedWidth(), MeasuredText::naturalWidth(words, style(10).font));

    const MeasuredText wrapped(words, style(10), 50);
    EXPECT_GT(wrapped.lineCount(), 3);
    EXPECT_LE(wrapped.usedWidth(), 50);
    const MeasuredText limited(words, style(10).lines(3), 50);
    EXPECT_EQ(limited.lineCount(), 3);
    EXPECT_LT(limited.height(), wrapped.height());

    // At its own natural width a text keeps to one line.
    const qreal natural = MeasuredText::naturalWidth(words, style(10).font);
    // The width fits with nothing to spare, so the slightest difference between measuring and
    // wrapping would push the last word to a second line.
    EXPECT_EQ(MeasuredText(words, style(10), natural).lineCount(), 1);
    // An empty text still counts as one line.
    EXPECT_EQ(MeasuredText(QString(), style(10), 50).lineCount(), 1);
}

namespace {

// The first and last column of ink of a text painted alone, a point a pixel.
std::pair<int, int> inkSpan(const MeasuredText& text) {
    // Two spare rows of pixels leave room for ink that reaches just below the measured height.
    QImage page(int(text.width()), int(std::ceil(text.height())) + 2, QImage::Format_RGB32);
    page.setDotsPerMeterX(2835);  // 72 dots an inch
    page.setDotsPerMeterY(2835);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&page);
        text.paint(painter, {0, 0});
    }
    // These starting values mark a page without ink: nothing lowers left or raises right, so the
    // result is (width, -1), which the caller's ASSERT_LT(first, last) catches.
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

// The alignment names a side of the page, absolute or not, and a text whose
// first letter is Latin reads left to right without leaving that side.
TEST(MeasuredText, StandsOnTheSideItsAlignmentNamesWhateverItsLetters) {
    enum Side { right, left, centre };
    const struct {
        Qt::Alignment alignment;
        Side side;
    } cases[] = {
        {Qt::AlignRight, right},   {Qt::AlignRight | Qt::AlignAbsolute, right}, {Qt::AlignRight | Qt::AlignVCenter, right},
        {Qt::AlignVCenter, right}, {Qt::AlignLeft, left},                        {Qt::AlignLeft | Qt::AlignAbsolute, left},
        {Qt::AlignHCenter, centre}, {Qt::AlignHCenter | Qt::AlignVCenter, centre},
    };
    // The texts begin with a Persian letter, begin with a Latin letter, and hold digits alone, so
    // the direction Qt detects from the letters differs between them.
    const QString texts[] = {QStringLiteral("چای سیاه ممتاز 1"), QStringLiteral("Azadi St 12"), QStringLiteral("۱۰,۰۰۰")};
    // This has to be more than twice the width of any sample text, since the checks below want
    // text on one side to stay clear of the middle.
    constexpr int kWidth = 300;
    for (const auto& c : cases)
        for (const QString& text : texts) {
            const auto [first, last] = inkSpan(MeasuredText(text, style(12).aligned(c.alignment), kWidth));
            ASSERT_LT(first, last) << text.toStdString();
            const std::string where = text.toStdString() + " aligned " + std::to_string(int(c.alignment));
            const std::string span = where + ": ink " + std::to_string(first) + "-" + std::to_string(last);
            switch (c.side) {
                // Glyphs have a little empty space at their sides, so the ink may stop short of
                // the edge: at the right it must reach pixel 297 of 300, at the left pixel 2, and
                // when centred its middle may be off by 3.
                case right: EXPECT_TRUE(last >= kWidth - 3 && first > kWidth / 2) << span; break;
                case left: EXPECT_TRUE(first <= 2 && last < kWidth / 2) << span; break;
                case centre: EXPECT_NEAR((first + last) / 2.0, kWidth / 2.0, 3) << span; break;
            }
        }
}

TEST(TableBlock, ColumnsFollowTheirWidestCellsAndFillTheWidth) {
    // The long heading sits over a short cell, so the second column gets its width from the
    // heading and not from the row beneath.
    TableBlock table({QStringLiteral("#"), QStringLiteral("نام کالای بسیار بلند")},
                     {{QStringLiteral("۱"), QStringLiteral("چای")}}, {.header = {style(10)}, .rows = {{style(10)}}});
    const std::vector<qreal> widths = table.columnWidths(300);
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0] + widths[1], 300, 1e-6);
    EXPECT_GT(widths[1], 3 * widths[0]);
}

namespace {

// A sheet of 100 x 200 points with 10-point margins and a 20-point footer:
// 160 points of body on each page.
LayoutTrace renderSheet(std::vector<BlockPtr> body, QByteArray* pdf = nullptr) {
    Document document({{100, 200}, {10, 10, 10, 10}});
    for (BlockPtr& block : body) document.add(std::move(block));
    // The footer's probe needs somewhere to record; the vector is declared before render and
    // outlives it.
    std::vector<QRectF> unused;
    // The box gives the footer its own tag, so the trace can tell it from the probes in the body.
    document.setFooter(box(std::make_shared<Probe>(80, 20, &unused), {}, QStringLiteral("footer")));
    LayoutTrace trace;
    const QByteArray bytes = document.render(&trace);
    if (pdf) *pdf = bytes;
    return trace;
}

// Pages are counted from 0. A page that does not exist gives 0, not an error.
int countOnPage(const LayoutTrace& trace, int page, const QString& tag) {
    return int(std::count_if(trace.begin(), trace.end(), [&](const TraceEntry& e) { return e.page == page && e.tag == tag; }));
}

}  // namespace

TEST(Document, BreaksPagesBeforeTheFooterAndRepeatsTheTableHead) {
    std::vector<QStringList> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({QString::number(i)});
    QByteArray pdf;
    const LayoutTrace trace = renderSheet(
        {std::make_shared<TableBlock>(QStringList{QStringLiteral("head")}, rows,
                                      TableStyle{.header = {style(8)}, .rows = {{style(8)}}, .minRowHeight = 20})},
        &pdf);
    // 20-point rows: the head and seven rows on every page, two rows on the last.
    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(pdf);
    // A page holds 160 / 20 = 8 rows with the head among them, and 30 rows at 7 a page need four
    // full pages and a fifth.
    ASSERT_EQ(sizes.size(), 5u);
    EXPECT_EQ(sizes[0], QSizeF(100, 200));
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(countOnPage(trace, page, "table-header"), 1) << page;
        EXPECT_EQ(countOnPage(trace, page, "footer"), 1) << page;
    }
    for (const TraceEntry& e : trace) {
        if (e.tag == "table-row") {
            // The body ends where the footer begins, at 200 - 10 - 20 = 170. The small allowance
            // covers rounding when row heights are added up.
            EXPECT_LE(e.rect.bottom(), 170 + 1e-6);
        } else if (e.tag == "footer") {
            EXPECT_DOUBLE_EQ(e.rect.top(), 170);
        }
    }
    EXPECT_EQ(countOnPage(trace, 0, "table-row"), 7);
    EXPECT_EQ(countOnPage(trace, 4, "table-row"), 30 - 4 * 7);
}

// 160 points of body: after a filler of 120 (then 80), a 20-point band and the table's 20-point head still
// fit, its first row does not; band and head go to the next page with it.
TEST(Document, KeepsAHeadingAndATableHeadWithTheFirstRow) {
    for (const qreal filler : {120.0, 80.0}) {
        SCOPED_TRACE(filler);
        std::vector<QRectF> painted;
        const LayoutTrace trace = renderSheet(
            {std::make_shared<Probe>(10, filler, &painted),
             heading(box(std::make_shared<Probe>(10, 20, &painted), {}, QStringLiteral("band"))),
             std::make_shared<TableBlock>(QStringList{QStringLiteral("head")}, std::vector<QStringList>{{"1"}, {"2"}},
                                          TableStyle{.header = {style(8)}, .rows = {{style(8)}}, .minRowHeight = 20})});
        // The 80 added here is the band, the head and both rows, 20 points each. A filler of 80
        // therefore fills the page to exactly 160, which still has to count as fitting. After a
        // filler of 120 the first row would end at 180, so the group moves on to page 1.
        const int expectedPage = filler + 80 > 160 ? 1 : 0;
        for (const char* tag : {"band", "table-header"}) {
            EXPECT_EQ(countOnPage(trace, expectedPage, tag), 1) << tag;
            // The page left behind must not keep a copy of the band or the head.
            EXPECT_EQ(countOnPage(trace, 1 - expectedPage, tag), 0) << tag;
        }
        EXPECT_EQ(countOnPage(trace, expectedPage, "table-row"), 2);
    }
}

// The middle probe is 400 high where a page has 160. It is neither split nor dropped, it does not
// share the first page with the 40-point probe before it, and the one after it starts a third
// page.
TEST(Document, GivesAPieceTallerThanAPageAPageOfItsOwn) {
    std::vector<QRectF> painted;
    const LayoutTrace trace = renderSheet({std::make_shared<Probe>(10, 40, &painted),
                                           std::make_shared<Probe>(10, 400, &painted),
                                           std::make_shared<Probe>(10, 40, &painted)});
    ASSERT_EQ(painted.size(), 3u);
    EXPECT_EQ(countOnPage(trace, 0, "probe"), 1);
    EXPECT_EQ(countOnPage(trace, 1, "probe"), 1);
    EXPECT_EQ(countOnPage(trace, 2, "probe"), 1);
}

TEST(Document, SizesARollPageByItsContent) {
    std::vector<QRectF> painted;
    Document roll(PageFormat::roll(80, {5, 10, 5, 10}));
    for (int i = 0; i < 300; ++i) roll.add(std::make_shared<Probe>(10, 20, &painted));
    roll.setFooter(std::make_shared<Probe>(10, 30, &painted));
    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(roll.render());
    ASSERT_EQ(sizes.size(), 1u);
    // The height is 300 blocks of 20, the footer's 30 and the upper and lower margins of 10 each:
    // 6,050 points on a single page.
    EXPECT_TRUE(pdf_probe::sameSize(sizes[0], QSizeF(pdf_probe::millimetres(80, 0).width(), 300 * 20 + 30 + 20)));
    // One record for each block and one for the footer: finding the page height must not paint
    // anything a second time.
    ASSERT_EQ(painted.size(), 301u);
    // The footer is painted last and follows the content directly, at 10 + 6,000.
    EXPECT_DOUBLE_EQ(painted.back().top(), 10 + 300 * 20);
}

// The writer stores its streams while the pages are drawn; the finished file,
// drawn in one part or joined from several, holds every one deflated.
TEST(Document, DeflatesEveryStreamItsWriterStored) {
    const PoolThreads pool(8);
    // The smallest page count at which a document may be drawn in parts, so the run with two parts
    // can really use them.
    constexpr int kPages = int(Document::kLeastPagesInParts);
    for (const size_t parts : {size_t(1), size_t(2)}) {
        SCOPED_TRACE(parts);
        Document document({{100, 200}, {10, 10, 10, 10}});
        document.setMostParts(parts);
        for (int page = 0; page < kPages; ++page) {
            // The break also comes before the first page, and the page count checked below shows
            // that it adds no empty page there.
            document.breakPage();
            document.add(text(QStringLiteral("چای %1").arg(page), style(9)));
        }
        const QByteArray bytes = document.render();
        ASSERT_EQ(pdf_probe::pageSizes(bytes).size(), size_t(kPages));
        const WrittenPdf pdf(bytes);
        int drawings = 0;
        for (const WrittenPdf::Object& object : pdf.objects()) {
            if (WrittenPdf::value(WrittenPdf::dictionary(object), "/Filter") != "/FlateDecode") continue;
            EXPECT_FALSE(StoredDeflate::isStored(pdf.streamBytes(object).value_or(""))) << object.number;
            const QByteArray data = pdf.streamData(object).value_or("");
            // Tj is the PDF operator that shows text, so this counts the page drawings and passes
            // over other compressed streams such as fonts.
            if (data.contains(" Tj")) ++drawings;
        }
        // Without this count the test would also pass if the loop had skipped the page streams
        // because their filter was a different one.
        EXPECT_EQ(drawings, kPages);
    }
}

// A page that fails to paint, in the part the calling thread draws or in one
// a pool thread draws: the document fails with its reason, and neither the
// output nor the temporary folder keeps anything of it.
TEST(Document, APartThatFailsFailsTheDocumentAndLeavesNothing) {
    const PoolThreads pool(8);
    constexpr int kPages = int(Document::kLeastPagesInParts);
    for (const int failing : {0, kPages - 1}) {
        SCOPED_TRACE(failing);
        QTemporaryDir temp;
        const QByteArray previousTemp = qgetenv("TMPDIR");
        // On Unix Qt takes its temporary folder from TMPDIR, so files made while rendering land in
        // a folder that the test can look into.
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        Document document({{100, 200}, {10, 10, 10, 10}});
        document.setMostParts(4);
        for (int page = 0; page < kPages; ++page) {
            document.breakPage();
            // Both kinds of block are 80 points high, so the failing page is laid out like the
            // rest.
            document.add(page == failing ? std::make_shared<Failing>() : space(80));
        }
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        // This stays empty if render throws nothing, and the comparison below then fails as well.
        std::string reason;
        try {
            document.render(out);
        } catch (const std::runtime_error& e) {
            reason = e.what();
        }
        // The exception has been caught by now, so the variable is put back after a failed render
        // too, before the next round sets a new folder.
        qputenv("TMPDIR", previousTemp);
        EXPECT_EQ(reason, "the paint failed");
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_TRUE(QDir(temp.path()).isEmpty()) << QDir(temp.path()).entryList().join(u' ').toStdString();
    }
}

// Parts are drawn on the pool's idle threads: with every pool thread busy, a
// long document is drawn in one part on the calling thread (one set of font
// subsets, the same pages), without waiting for the pool.
TEST(Document, WithNoPoolThreadIdleItIsDrawnInOnePart) {
    const PoolThreads pool(4);
    const auto document = [](size_t parts) {
        auto made = std::make_unique<Document>(PageFormat{{100, 200}, {10, 10, 10, 10}});
        made->setMostParts(parts);
        for (int page = 0; page < int(Document::kLeastPagesInParts); ++page) {
            made->breakPage();
            made->add(text(QStringLiteral("چای %1").arg(page), style(9)));
        }
        return made;
    };
    const QByteArray one = document(1)->render();
    // Parts bring their own font subsets, so four parts hold more fonts than one. This proves that
    // the font count reveals how a document was drawn; the comparison at the end relies on it.
    ASSERT_GT(pdf_probe::fonts(document(4)->render()).size(), pdf_probe::fonts(one).size());

    std::promise<void> release;
    const std::shared_future<void> held = release.get_future().share();
    std::atomic<int> holding = 0;
    // Four tasks occupy the four threads until release is set. They refer to holding on this
    // function's stack, so the function must not return before they are done.
    for (int k = 0; k < 4; ++k) QThreadPool::globalInstance()->start([held, &holding] {
            ++holding;
            held.wait();
        });
    // The outcome is kept and asserted further down: an ASSERT here would leave the function while
    // tasks still wait on the future and use holding.
    const bool allHeld = QTest::qWaitFor([&] { return holding == 4; }, 5000);
    // The threads are let go only after this call, so a render that waited for the pool would hang
    // here.
    const QByteArray busy = allHeld ? document(4)->render() : QByteArray();
    release.set_value();
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(allHeld);
    // The same number of fonts as the one-part document shows that no second part was drawn.
    EXPECT_EQ(pdf_probe::fonts(busy).size(), pdf_probe::fonts(one).size());
    EXPECT_EQ(pdf_probe::copiedText(busy), pdf_probe::copiedText(one));
}

// A wide logo in a square place is drawn whole, centred, never cropped or
// stretched: its two ends show and the bands above and below stay empty.
TEST(ImageBlock, FitsAWidePictureWholeIntoItsPlace) {
    // Scaled by 0.1, the 400 x 200 picture covers 40 x 20 of the place, leaving 10 empty rows
    // above and 10 below. The pixels checked in rows 3 and 36 lie in those bands; cropping to fill
    // or stretching would colour them.
    QImage logo(400, 200, QImage::Format_RGB32);
    logo.fill(Qt::red);
    for (int y = 0; y < 200; ++y)
        for (int x = 200; x < 400; ++x) logo.setPixel(x, y, qRgb(0, 0, 255));
    // The pointer returned by image is a temporary that is gone after this statement, so the paint
    // function must not need the caller to keep the block.
    const Laid laid = image(logo, {40, 40})->lay(40);
    EXPECT_EQ(laid.size, QSizeF(40, 40));
    QImage page(40, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    laid.paint(painter, {0, 0});
    // The painter has to finish before the page's pixels are read.
    painter.end();
    EXPECT_EQ(page.pixel(1, 20), qRgb(255, 0, 0));   // the left end
    EXPECT_EQ(page.pixel(38, 20), qRgb(0, 0, 255));  // the right end
    EXPECT_EQ(page.pixel(20, 3), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(20, 36), qRgb(255, 255, 255));
}
