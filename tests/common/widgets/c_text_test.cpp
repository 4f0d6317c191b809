/*
 * Checks how a text label chooses, shrinks, wraps and cuts its text. Most tests build a CText at a
 * given width and ask for its pixel size, its height or whether it is cut. The tests of the cut
 * end's direction and of the ellipsis go a level lower to TextBlock, and the first of them paints
 * into a transparent image and reads the ink back from its pixels.
 */
#include <QPainter>
#include <QtTest>

#include "common/widgets/c_text.h"
#include "common/widgets/text_block.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

const QString kPhone = QStringLiteral("0912 345 6789 - 021 8844 5566");

// The second line of a row: 12 pixels, shrinking to 9, one line.
std::unique_ptr<CText> phoneLine(int width) {
    auto text = std::make_unique<CText>(CText::Params{.text = kPhone, .size = 12, .maxLines = 1, .minSize = 9});
    text->resize(width, 20);
    return text;
}

// Counts the columns holding at least one pixel that is not fully transparent; the break leaves
// the inner loop, so a column counts once.
int inkColumns(const QImage& image) {
    int columns = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++columns;
                break;
            }
    return columns;
}

}  // namespace

class CTextTest : public QObject {
    Q_OBJECT
private slots:
    void shownTextPrefersTheLocalisedText_data() {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<QString>>("localized");
        QTest::addColumn<QString>("shown");
        // A typed empty value, because a row's values must match the declared column types and
        // std::nullopt has a type of its own.
        const std::optional<QString> none;
        QTest::newRow("neither") << none << none << QString();
        QTest::newRow("text") << std::optional<QString>("کالا") << none << QStringLiteral("کالا");
        QTest::newRow("both") << std::optional<QString>("کالا") << std::optional<QString>("Ware") << QStringLiteral("Ware");
        QTest::newRow("localised only") << none << std::optional<QString>("Ware") << QStringLiteral("Ware");
    }
    void shownTextPrefersTheLocalisedText() {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<QString>, localized);
        QFETCH(QString, shown);
        const CText label({.text = text, .localizedText = localized});
        QCOMPARE(label.shownText(), shown);
    }

    void defaultsFollowTheSurroundings() {
        const CText::Params p;
        // 0 stands for no limit: in cutsAfterItsLinesWithAFade the text without maxLines grows
        // past five lines.
        QCOMPARE(p.maxLines, 0);
        QVERIFY(!p.direction && !p.shadow && !p.minSize);
        QCOMPARE(p.weight, QFont::Normal);
        QWidget parent;
        parent.setLayoutDirection(Qt::RightToLeft);
        auto* text = new CText({.text = QStringLiteral("سلام")}, &parent);
        text->resize(200, 30);
        QCOMPARE(text->shownPixelSize(), 14);
        QCOMPARE(text->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!text->isCut());
    }

    void shrinksToFitAndStopsAtItsSmallestSize() {
        // Measured at a width far beyond need, this is the room the text takes at 12 pixels; the
        // widths below are derived from it, since they depend on the font.
        const int natural = phoneLine(10'000)->sizeHint().width();
        QCOMPARE(phoneLine(natural + 10)->shownPixelSize(), 12);
        // Ten twelfths of that room suits text of about 10 pixels, strictly between the two
        // limits.
        const auto narrower = phoneLine(natural * 10 / 12);
        QVERIFY(narrower->shownPixelSize() < 12);
        QVERIFY(narrower->shownPixelSize() > 9);
        QVERIFY(!narrower->isCut());
        // Even at 9 pixels the text needs about three quarters of its natural width, so a third of
        // it forces the cut.
        const auto tiny = phoneLine(natural / 3);
        QCOMPARE(tiny->shownPixelSize(), 9);
        QVERIFY(tiny->isCut());
    }

    void withoutASmallestSizeItNeverShrinks() {
        CText text({.text = kPhone, .size = 12, .maxLines = 1});
        text.resize(40, 20);
        QCOMPARE(text.shownPixelSize(), 12);
        QVERIFY(text.isCut());
    }

    void cutsAfterItsLinesWithAFade() {
        const QString longText = QStringLiteral("یادآور تحویل سفارش به مشتری ").repeated(20);
        CText two({.text = longText, .maxLines = 2});
        CText one({.text = longText, .maxLines = 1});
        QVERIFY(two.heightForWidth(200) > one.heightForWidth(200));
        // Given exactly the height it asks for, so the cut comes from the line limit and not from
        // a short widget.
        two.resize(200, two.heightForWidth(200));
        QVERIFY(two.isCut());
        CText all({.text = longText});
        QVERIFY(all.heightForWidth(200) > 5 * one.heightForWidth(200));
    }

    // The last line runs out to nothing at the end of the text's own reading
    // direction, whatever the page's.
    void theCutEndFollowsTheTextsOwnDirection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("page");
        QTest::addColumn<bool>("endIsLeft");
        const QString persian = QStringLiteral("یادآور تحویل سفارش به مشتری ").repeated(20);
        const QString english = QStringLiteral("a reminder to deliver the order ").repeated(20);
        QTest::newRow("Persian, right-to-left page") << persian << Qt::RightToLeft << true;
        QTest::newRow("Persian, left-to-right page") << persian << Qt::LeftToRight << true;
        QTest::newRow("English, right-to-left page") << english << Qt::RightToLeft << false;
    }

    void theCutEndFollowsTheTextsOwnDirection() {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, page);
        QFETCH(bool, endIsLeft);
        TextBlock::Style style;
        style.font = QApplication::font();
        style.maxLines = 1;
        style.direction = page;
        style.overflow = TextOverflow::fade;
        const TextBlock block(text, style, 200);
        // The height may be fractional; the extra row keeps the lowest pixels inside the image.
        QImage image(200, int(block.height()) + 1, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, and the checks below read alpha as ink.
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            block.draw(painter, QPointF(0, 0), Qt::black);
        }
        // The strongest alpha in columns x0 up to but not including x1. The text is drawn in
        // opaque black, so alpha alone tells how far the fade has gone.
        const auto darkest = [&](int x0, int x1) {
            int alpha = 0;
            for (int x = x0; x < x1; ++x)
                for (int y = 0; y < image.height(); ++y) alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
            return alpha;
        };
        const int left = darkest(0, 3), right = darkest(197, 200);
        // The outer three columns at the text's end must be faint, under 60 of 255, while the next
        // check wants nearly full ink in the 50 columns where the text begins.
        QVERIFY2(endIsLeft ? left < 60 : right < 60, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        QVERIFY(endIsLeft ? darkest(150, 200) > 200 : darkest(0, 50) > 200);
        // Ink in more than 150 of the 200 columns rules out a line that stops early instead of
        // fading.
        QVERIFY(inkColumns(image) > 150);
    }

    void ellipsisEndsTheLastLine() {
        TextBlock::Style style;
        style.font = QApplication::font();
        style.maxLines = 2;
        const QString longText = QStringLiteral("a long name ").repeated(30);
        const TextBlock block(longText, style, 150);
        QVERIFY(block.isCut());
        QVERIFY(block.fits() == false);
        const TextBlock shortBlock(QStringLiteral("short"), style, 150);
        QVERIFY(shortBlock.fits());
        // Both blocks allow two lines but the short one uses one, so the height follows the lines
        // laid out, up to the limit.
        QCOMPARE(block.height(), 2 * shortBlock.height());
    }
};

TARVO_QTEST(CTextTest)
#include "c_text_test.moc"
