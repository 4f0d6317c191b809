#include <QFont>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>

#include "common/widgets/back_button.h"
#include "common/widgets/icon_tint.h"
#include "common/widgets/material_icon.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

int glyphCount(const QString& name) {
    QFont font(materialIconFamily());
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) glyphs += int(run.glyphIndexes().size());
    return glyphs;
}

int inkPixels(const QString& name) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintMaterialIcon(painter, image.rect(), name, Qt::black);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 0;
    return ink;
}

}  // namespace

class MaterialIconTest : public QObject {
    Q_OBJECT
private slots:
    // A name the font knows shapes into its one icon glyph; anything else
    // would draw the name's letters.
    void namesShapeIntoOneGlyph_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"people", "menu", "backup", "storefront", "notifications_active", "settings",
                                 "arrow_back", "edit", "delete", "add", "check_circle", "warning", "image"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void namesShapeIntoOneGlyph() {
        QFETCH(QString, name);
        QCOMPARE(glyphCount(name), 1);
        QVERIFY(inkPixels(name) > 20);
    }

    void anUnknownNameStaysText() { QVERIFY(glyphCount(QStringLiteral("no_such_icon_xyz")) > 1); }

    // Drawing must not depend on the reading direction of the window.
    void drawsTheSameRightToLeft() {
        QImage a(32, 32, QImage::Format_ARGB32_Premultiplied), b = a;
        a.fill(Qt::transparent);
        b.fill(Qt::transparent);
        QPainter pa(&a);
        paintMaterialIcon(pa, a.rect(), QStringLiteral("arrow_back"), Qt::black);
        pa.end();
        QPainter pb(&b);
        pb.setLayoutDirection(Qt::RightToLeft);
        paintMaterialIcon(pb, b.rect(), QStringLiteral("arrow_back"), Qt::black);
        pb.end();
        QCOMPARE(a, b);
    }

    // Rows and buttons ask for the same glyph on every paint: it is drawn
    // once per name, colour, size and mode, and the colour still counts.
    void pixmapsAreDrawnOnce() {
        const QIcon icon = materialIcon(QStringLiteral("people"), Qt::black);
        const QPixmap first = icon.pixmap(QSize(20, 20), 1.0);
        QCOMPARE(materialIcon(QStringLiteral("people"), Qt::black).pixmap(QSize(20, 20), 1.0).cacheKey(),
                 first.cacheKey());
        QVERIFY(icon.pixmap(QSize(20, 20), 1.0, QIcon::Disabled).cacheKey() != first.cacheKey());
        const auto hasRed = [](const QPixmap& pixmap) {
            const QImage image = pixmap.toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) == 255) return true;
            return false;
        };
        QVERIFY(hasRed(materialIcon(QStringLiteral("people"), Qt::red).pixmap(QSize(20, 20), 1.0)));
        // Painting over a pixmap it handed out leaves the drawn glyph as it was.
        QVERIFY(hasRed(tintedPixmap(icon, QSize(20, 20), 1.0, Qt::red)));
        QVERIFY(!hasRed(icon.pixmap(QSize(20, 20), 1.0)));
    }

    // A page's back button points the way back, to the right on a
    // right-to-left page, and turns when the page does.
    void theBackArrowFollowsItsPage() {
        const auto drawn = [](const QIcon& icon) { return icon.pixmap(QSize(24, 24), 1.0).cacheKey(); };
        const auto arrow = [&](const char* name) { return drawn(materialIcon(QString::fromLatin1(name), Qt::white)); };
        QWidget page;
        page.setLayoutDirection(Qt::RightToLeft);
        int presses = 0;
        auto* back = new BackButton([&] { ++presses; }, &page);
        QCOMPARE(drawn(back->icon()), arrow("arrow_forward"));
        page.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(drawn(back->icon()), arrow("arrow_back"));
        back->click();
        QCOMPARE(presses, 1);
    }
};

TARVO_QTEST(MaterialIconTest)
#include "material_icon_test.moc"
