/*
 * Renders ware lists with three catalogue classes and checks what comes out. Wares and settings
 * come from the fixtures, catalogue() turns them into PDF bytes, and the checks read those bytes
 * back through pdf_probe or take positions from the LayoutTrace filled during the render. Traced
 * rectangles are in points, so sizes given in millimetres pass through mm() before they are
 * compared. The picture test calls Catalog3PdfApi directly instead, because it needs the saved
 * file and the list of picture problems. Two tests change the threads at work, one shrinking the
 * global pool to a single thread and one drawing in parts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <optional>

#include "invoice_fixtures.h"
#include "pdf_probe.h"
#include "pool_threads.h"
#include "printing/layout/document.h"
#include "printing/layout/page_format.h"
#include "printing/ware_list/catalog2_pdf_api.h"
#include "printing/ware_list/catalog3_pdf_api.h"
#include "printing/ware_list/catalog_pdf_api.h"
#include "ware_list_fixtures.h"

using namespace printing;
namespace fx = ware_list_fixtures;

namespace {

// Chooses the class that catalogue() builds. Failure messages print it as an int, so `one` shows
// up as 0 and `three` as 2.
enum class Kind { one, two, three };

// The catalogue of a kind, rendered without saving.
// The catalogue of a kind, rendered without saving; in at most `parts` parts
// drawn at once when given.
QByteArray catalogue(Kind kind, std::vector<model::Ware> wares, model::PrintSettings settings,
                     LayoutTrace* trace = nullptr, std::optional<size_t> parts = {}) {
    const InvoiceShop shop = invoice_fixtures::shop();
    std::unique_ptr<CataloguePdf> api;
    // There is no default branch and `api` starts out null, so a new Kind needs its own case here
    // before render() can be called on it.
    switch (kind) {
    case Kind::one: api = std::make_unique<CatalogPdfApi>(std::move(wares), std::move(settings), shop); break;
    case Kind::two: api = std::make_unique<Catalog2PdfApi>(std::move(wares), std::move(settings), shop, SaleLabels{}); break;
    case Kind::three: api = std::make_unique<Catalog3PdfApi>(std::move(wares), std::move(settings), shop); break;
    }
    // Without `parts` the setter is not called at all, which leaves the class's own limit in
    // force.
    if (parts) api->setMostParts(*parts);
    return api->render(trace);
}

// Rectangles of the tile lines in the order they were traced. The page number is dropped, so lines
// of different pages can't be told apart here; a test that needs pages has to walk the trace
// itself.
std::vector<QRectF> lineRects(const LayoutTrace& trace) {
    std::vector<QRectF> found;
    for (const TraceEntry& entry : trace)
        if (entry.tag == "line") found.push_back(entry.rect);
    return found;
}

// Portrait A4 with the groups run together, so the wares follow one another as a single list and
// the measured lines depend on tile size alone.
model::PrintSettings flat() {
    model::PrintSettings settings = fx::portraitA4();
    settings.separateGroups = false;
    return settings;
}

constexpr qreal mm(qreal millimetres) { return millimetres * kPointsPerMm; }

}  // namespace

TEST(Catalogue, TileWidthsComeFromTheSettingsOrEachCataloguesDefault) {
    // A4's width less 10 points at either side, about 575.3 points or 203 mm. Three tiles of 67 mm
    // (201 mm) fit into that, while two of 104 mm (208 mm) don't, which is why a set width of 100
    // leaves one tile to a line.
    const qreal content = mm(210) - 20;
    const struct {
        Kind kind;
        std::optional<double> width;
        qreal firstLine;  // tiles of a line with their 2 mm margins
    } cases[] = {
        {Kind::one, std::nullopt, 2 * mm(94)}, {Kind::one, 0, 2 * mm(94)}, {Kind::one, 100, mm(104)},
        {Kind::two, std::nullopt, content},     {Kind::two, 100, mm(104)},
        {Kind::three, std::nullopt, 3 * mm(67)}, {Kind::three, 100, mm(104)},
    };
    for (const auto& c : cases) {
        model::PrintSettings settings = flat();
        // A width of 0 has to act like no width: both rows for the first catalogue expect two
        // default tiles of 90 + 4 mm.
        settings.containerWidth = c.width;
        LayoutTrace trace;
        catalogue(c.kind, fx::wares(4), settings, &trace);
        // A centred line ends (content - firstLine) / 2 short of the right margin, so its right
        // edge lies (content + firstLine) / 2 from the left margin. For three 67 mm tiles that is
        // (575.3 + 569.8) / 2, about 572.5 points.
        const std::vector<QRectF> found = lineRects(trace);
        ASSERT_FALSE(found.empty());
        const qreal used = found[0].width() - (c.kind == Kind::three ? found[0].left() - 10 - 0 : 0);
        // Catalogue 3 centres its lines across the page, the others stand at the left.
        if (c.kind == Kind::three)
            EXPECT_NEAR(found[0].right() - 10, (content + c.firstLine) / 2, 0.01) << int(c.kind) << " " << c.width.value_or(-1);
        else
            EXPECT_NEAR(used, c.firstLine, 0.01) << int(c.kind) << " " << c.width.value_or(-1);
    }
}

TEST(Catalogue, TileHeightIsFixedInTheFirstAndLeastInTheOthers) {
    for (const Kind kind : {Kind::one, Kind::two, Kind::three}) {
        model::PrintSettings settings = flat();
        // The 2 mm margins above and below come on top of this, hence the 54 mm expected of a
        // line.
        settings.containerHeight = 50;
        std::vector<model::Ware> wares = fx::wares(2);
        // Text far too long for the tile: the first catalogue must keep its height regardless,
        // while the others may grow but not fall below the minimum.
        wares[0].description = std::string(400, 'x');
        LayoutTrace trace;
        catalogue(kind, wares, settings, &trace);
        const std::vector<QRectF> found = lineRects(trace);
        ASSERT_FALSE(found.empty());
        if (kind == Kind::one) EXPECT_NEAR(found[0].height(), mm(54), 0.01);
        else EXPECT_GE(found[0].height(), mm(54) - 0.01) << int(kind);
    }
}

TEST(Catalogue, GroupsShareOneFlowOrStartTheirOwnPages) {
    for (const Kind kind : {Kind::one, Kind::two, Kind::three}) {
        model::PrintSettings settings = fx::portraitA4();
        LayoutTrace shared;
        const QByteArray pdf = catalogue(kind, fx::wares(6, 3), settings, &shared);
        const QString text = pdf_probe::text(pdf);
        for (const char* name : {"گروه 1", "گروه 3", "کالای 1", "کالای 6"})
            EXPECT_TRUE(pdf_probe::hasWords(text, name)) << int(kind) << name;

        // The same six wares in three groups are rendered again, now with a page break between
        // groups.
        settings.separatePagesForGroups = true;
        LayoutTrace own;
        catalogue(kind, fx::wares(6, 3), settings, &own);
        // A set, because several lines can stand on one page and would otherwise be counted as
        // several pages.
        std::set<int> pages;
        for (const TraceEntry& entry : own)
            if (entry.tag == "line") pages.insert(entry.page);
        // At least three and not exactly three, since a group may run over more than one page.
        EXPECT_GE(pages.size(), 3u) << int(kind);
    }
}

TEST(Catalogue, MissingOrBrokenPicturesDrawThePlaceholderAndAreToldOnce) {
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no picture") > 0);
    file.close();
    std::vector<model::Ware> wares = fx::wares(3);
    wares[0].imagePath = dir.filePath("missing.jpg").toStdString();  // no file: the placeholder, quietly
    wares[1].imagePath = broken.toStdString();
    wares[2].imagePath = fx::samplePicture(QDir(dir.path()), 1).toStdString();
    // The broken file is now named twice, by the second ware and in this list, yet may be reported
    // once. A missing file in this list is reported, unlike the missing `imagePath` of the first
    // ware.
    wares[2].images = std::vector<std::string>{*wares[2].imagePath, broken.toStdString(),
                                               dir.filePath("gone.jpg").toStdString()};
    model::PrintSettings settings = flat();
    settings.fileName = "catalogue-pictures";
    Catalog3PdfApi api(wares, settings, invoice_fixtures::shop());
    const ListPdf saved = api.generateCatalog3();
    std::set<QString> told;
    for (const PictureProblem& problem : saved.problems) told.insert(problem.path);
    EXPECT_EQ(told, (std::set<QString>{broken, dir.filePath("gone.jpg")}));
    // The set above would hide a path reported twice, so the raw count is checked as well.
    EXPECT_EQ(saved.problems.size(), 2u);
    QFile written(saved.path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The last ware still has its text, so the bad pictures did not cut the catalogue short.
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(written.readAll()), "کالای 3"));
}

TEST(Catalogue, FinishesOnAOneThreadPoolThatAlsoDecodesItsPictures) {
    // The worst case: the document holds the only thread of the pool its
    // pictures are decoded ahead on.
    QTemporaryDir dir;
    std::vector<model::Ware> wares = fx::wares(60);
    for (int i = 0; i < int(wares.size()); ++i)
        wares[size_t(i)].imagePath = fx::samplePicture(QDir(dir.path()), i, 120).toStdString();
    QThreadPool* shared = QThreadPool::globalInstance();
    // The global pool serves the whole process, so its size is kept to be put back; otherwise
    // later tests would run on one thread.
    const int threads = shared->maxThreadCount();
    shared->setMaxThreadCount(1);
    const QFuture<QByteArray> document =
        QtConcurrent::run(shared, [&wares] { return catalogue(Kind::one, wares, flat()); });
    // Waiting this way keeps the test's own thread out of the pool and gives up after 20 seconds,
    // so a deadlock becomes a failure and not a hang.
    const bool finished = QTest::qWaitFor([&] { return document.isFinished(); }, 20000);
    // More threads free a document that waited for its own pool, so a failure ends too.
    shared->setMaxThreadCount(threads);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(pdf_probe::hasWords(pdf_probe::text(document.result()), "کالای 60"));
}

// Each photo reaches the file once, and stands in its own ware's tile: a
// photo of about its frame's print pixels as its own JPEG bytes, its middle
// shown; a larger one as a JPEG at its frame's print pixels.
TEST(Catalogue, EachPhotoIsEmbeddedOnceAsItIsOrAtItsFramesPixelsInItsOwnTile) {
    QTemporaryDir dir;
    const QColor red(210, 40, 40), blue(40, 70, 210), green(40, 200, 60);
    // The photo in the colour, with green bands at its sides that the square frame leaves out.
    const auto photo = [&](const QString& name, QSize size, const QColor& colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(green);
        // The bands must be narrower than what a square crop cuts away. At 700 x 525 the crop
        // drops 87 pixels a side and the band takes 700 / 9 = 77; at 1400 x 1050 it is 175 against
        // 155.
        const int band = size.width() / 9;
        // The temporary painter is destroyed at the end of this statement, so it has finished with
        // the image before save() reads it.
        QPainter(&image).fillRect(QRect(band, 0, size.width() - 2 * band, size.height()), colour);
        const QString path = dir.filePath(name);
        image.save(path, "JPEG", 90);
        return path.toStdString();
    };
    std::vector<model::Ware> wares = fx::wares(3);
    wares[0].imagePath = photo("red.jpg", QSize(700, 525), red);
    wares[1].imagePath = photo("blue.jpg", QSize(1400, 1050), blue);
    // The third ware shares the first one's file, which makes three drawn pictures but only two
    // embedded objects.
    wares[2].imagePath = wares[0].imagePath;
    LayoutTrace trace;
    const QByteArray pdf = catalogue(Kind::one, wares, flat(), &trace);

    const std::vector<pdf_probe::Image> images = pdf_probe::images(pdf);
    ASSERT_EQ(images.size(), 3u);
    // The frame's side in points turned into pixels at 200 to the inch; the larger blue photo is
    // expected as a square of this size.
    const int side = qRound(CatalogPdfApi::kPictureSide * 200 / 72);
    const QSize expectedPixels[] = {QSize(700, 525), QSize(side, side), QSize(700, 525)};
    std::set<int> objects;
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].encoding, "jpeg");
        EXPECT_EQ(images[i].pixels, expectedPixels[i]) << i;
        objects.insert(images[i].object);
    }
    EXPECT_EQ(objects.size(), 2u);
    QFile own(QString::fromStdString(*wares[0].imagePath));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    // The JPEG file must occur in the PDF byte for byte, which a decoded and re-encoded photo
    // would not.
    EXPECT_TRUE(pdf.contains(own.readAll()));

    // The tiles in reading order: lines from the top, each line's from the right.
    std::vector<QRectF> tiles;
    // The default tile with its margins. A traced line covers all of its tiles, so it is cut into
    // steps of this width from the right: two tiles from the first line and one from the second.
    // The 0.01 keeps rounding from losing the last tile.
    const qreal tile = mm(94);
    for (const QRectF& line : lineRects(trace))
        for (int k = 1; k * tile <= line.width() + 0.01; ++k)
            tiles.emplace_back(line.right() - k * tile, line.top(), tile, line.height());
    ASSERT_EQ(tiles.size(), 3u);
    constexpr int kDpi = 36;
    const QImage page(pdf_probe::renderPage(pdf, dir.filePath("page"), 1, kDpi));
    ASSERT_FALSE(page.isNull());
    // The share of a tile's pixels in the colour.
    const auto share = [&page](const QRectF& tile, const QColor& colour) {
        // Points become pixels at half scale (36 / 72), and the overlap with the page keeps
        // pixelColor() inside the image.
        const QRect pixels = QRectF(tile.topLeft() * kDpi / 72, tile.size() * kDpi / 72).toRect() & page.rect();
        int near = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor seen = page.pixelColor(x, y);
                // The sum is taken before the comparison, so each pixel adds 1 or 0. The allowance
                // of 40 over the three channels absorbs JPEG and rendering differences.
                near += std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                            std::abs(seen.blue() - colour.blue()) < 40;
            }
        return double(near) / std::max(1, pixels.width() * pixels.height());
    };
    const QColor expected[] = {red, blue, red};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The photo fills only part of its tile, beside text and blank paper, so a modest share is
        // enough. Any real amount of the other colour would mean a photo in the wrong tile.
        EXPECT_GT(share(tiles[i], expected[i]), 0.15) << i;
        EXPECT_LT(share(tiles[i], expected[i] == red ? blue : red), 0.01) << i;
        // Green would appear if the photo were squeezed into the frame whole and not cropped to
        // its middle.
        EXPECT_LT(share(tiles[i], green), 0.01) << i;
    }
}

TEST(Catalogue, SecondCatalogueShowsFurtherPricesOnlyWhenThereAreAny) {
    std::vector<model::Ware> wares{fx::ware("اول", "الف", 100), fx::ware("دوم", "الف", 200)};
    wares[0].sale2 = 150;
    wares[1].sale2 = 0;
    model::PrintSettings settings = flat();
    // Exactly these three keys stay on. The serial is among them so that its absence below is the
    // catalogue's doing and not the setting's.
    for (auto& [key, shown] : *settings.showMap) shown = key == "sale" || key == "sale2" || key == "serial";
    const QString text = pdf_probe::text(catalogue(Kind::two, wares, settings));
    // Counted over both tiles: the ware whose `sale2` is 0 must not add a label of its own.
    EXPECT_EQ(pdf_probe::letters(text).count(pdf_probe::letters("قیمت فروش")), 1);
    EXPECT_TRUE(pdf_probe::numbers(text).count("150"));
    // Catalogue 2 has no serial line.
    EXPECT_FALSE(text.contains("WARE-100"));
}

// Names as stored (Persian digits, Latin digits, half-spaces), prices in Persian digits. A name printed twice
// copies out whole both times, half-spaces and all; so does a new name of glyphs all printed before.
TEST(Catalogue, CopiedTextIsThePrintedText) {
    std::vector<model::Ware> wares{fx::ware("کتاب‌های درسی ۱۲", "نوشت‌افزار", 407950),
                                   fx::ware("Tea 12 چای", "نوشت‌افزار", 1500),
                                   fx::ware("کتاب‌های درسی ۱۲", "نوشت‌افزار", 407950), fx::ware("Tea 12 چای", "نوشت‌افزار", 1500),
                                   fx::ware("درسی کتاب", "نوشت‌افزار", 300)};
    for (const Kind kind : {Kind::one, Kind::two, Kind::three}) {
        SCOPED_TRACE(int(kind));
        const QString copied = pdf_probe::copiedText(catalogue(kind, wares, fx::portraitA4()));
        // The Latin and Persian parts of the mixed name are looked for separately. Each text
        // belongs to two wares, so a count of 2 shows that neither copy was lost or garbled.
        for (const char16_t* printed : {u"کتاب‌های درسی ۱۲", u"Tea 12", u"چای", u"۴۰۷,۹۵۰", u"۱,۵۰۰"})
            EXPECT_EQ(copied.count(QString::fromUtf16(printed)), 2) << QString::fromUtf16(printed).toStdString();
        EXPECT_EQ(copied.count(QStringLiteral("درسی کتاب")), 1);
        EXPECT_TRUE(copied.contains(QStringLiteral("نوشت‌افزار")));
        EXPECT_EQ(pdf_probe::strangers(copied), QString());
    }
}

// Thousands of tiles make a catalogue long enough for parts, its tiles laid
// out on several threads and drawn on others.
TEST(Catalogue, DrawnInPartsItIsTheCatalogueDrawnOnOneThread) {
    const PoolThreads pool(8);
    QTemporaryDir dir;
    std::vector<model::Ware> wares = fx::wares(2000, 3);
    // Every 40th ware gets a picture, 50 in all, which spreads them over the whole catalogue.
    for (int i = 0; i < int(wares.size()); i += 40)
        wares[size_t(i)].imagePath = fx::samplePicture(QDir(dir.path()), i, 160).toStdString();
    wares[7].wareName = "کتاب‌های درسی ۱۲";
    const model::PrintSettings settings = fx::portraitA4();
    LayoutTrace oneTrace, partsTrace;
    const QByteArray one = catalogue(Kind::one, wares, settings, &oneTrace, 1);
    const QByteArray parts = catalogue(Kind::one, wares, settings, &partsTrace, 3);

    const std::vector<QSizeF> sizes = pdf_probe::pageSizes(one);
    // With fewer pages than this the second render would not be split, and the comparison would
    // prove nothing.
    ASSERT_GE(sizes.size(), Document::kLeastPagesInParts);
    EXPECT_EQ(pdf_probe::pageSizes(parts), sizes);
    // Form feeds separate the pages, so text that moved to a neighbouring page counts as a
    // difference even when the whole text is the same.
    const QStringList onePages = pdf_probe::copiedText(one).split(u'\f');
    EXPECT_EQ(pdf_probe::copiedText(parts).split(u'\f'), onePages);
    EXPECT_TRUE(onePages.join(QString()).contains(QStringLiteral("کتاب‌های درسی ۱۲")));
    // Must stop the test on a mismatch, because the loop indexes both traces by the length of one.
    ASSERT_EQ(partsTrace.size(), oneTrace.size());
    for (size_t i = 0; i < oneTrace.size(); ++i) {
        EXPECT_EQ(partsTrace[i].page, oneTrace[i].page) << i;
        EXPECT_EQ(partsTrace[i].tag, oneTrace[i].tag) << i;
        EXPECT_EQ(partsTrace[i].rect, oneTrace[i].rect) << i;
    }
    // Each part brings subsets of its own, each tagged apart.
    const std::vector<pdf_probe::Font> fonts = pdf_probe::fonts(parts);
    EXPECT_GT(fonts.size(), pdf_probe::fonts(one).size());
    std::set<QString> names;
    // The form PDF gives the names of subset fonts: six capitals and a plus sign before the font's
    // name.
    static const QRegularExpression tagged(QStringLiteral("^[A-Z]{6}\\+"));
    for (const pdf_probe::Font& font : fonts) {
        EXPECT_TRUE(font.embedded) << font.name.toStdString();
        EXPECT_TRUE(tagged.match(font.name).hasMatch()) << font.name.toStdString();
        names.insert(font.name);
    }
    // Subsets from different parts hold different glyphs, so no two may go by the same name.
    EXPECT_EQ(names.size(), fonts.size());
}
