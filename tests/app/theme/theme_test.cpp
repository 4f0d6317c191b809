/*
 * Checks the bundled font, the table that turns font names into installed families, and the theme
 * built on them. The theme is applied to the running application and read back through Qt's own
 * global settings, while its tones are compared with the main colour by hue and lightness.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QtTest>

#include "app/theme/font_faces.h"
#include "app/theme/theme.h"
#include "support/qt_test_main.h"

using app::FontFaces;

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void theBundledFaceLoadsFromTheResources() {
        QVERIFY(FontFaces::loadBundled());
        QVERIFY(QFontDatabase::hasFamily(FontFaces::bundledFamily()));
        // Bold has to come as a scalable style of the family itself.
        QVERIFY(QFontDatabase::isSmoothlyScalable(FontFaces::bundledFamily(), QStringLiteral("Bold")));
    }

    // The print faces come from scripts/deps; the rest of the table maps
    // onto the bundled face and needs nothing installed.
    void namesMapToInstalledFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("the default display font") << "Shabnam" << "Vazirmatn" << false;
        QTest::newRow("names fold case") << "SHABNAM" << "Vazirmatn" << false;
        QTest::newRow("the label face") << "persian" << "Vazirmatn" << false;
        // Weight is reported apart from the family, so a bold name keeps the plain family and sets
        // the flag.
        QTest::newRow("a bold print face") << "sahel-Bold" << "Vazirmatn" << true;
        QTest::newRow("a naskh") << "mitra" << "Nazli" << false;
        QTest::newRow("a headline face") << "Titr" << "Titr" << false;
        QTest::newRow("a sans face, bold") << "arialbd" << "Noto Sans Arabic" << true;
        // A name outside the table is no error: it falls back to the bundled face in normal
        // weight, as an empty one does.
        QTest::newRow("an unknown name") << "Comic Sans" << "Vazirmatn" << false;
        QTest::newRow("no name") << "" << "Vazirmatn" << false;
    }
    void namesMapToInstalledFaces() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const app::FontFace face = FontFaces::face(name);
        QCOMPARE(face.family, family);
        QCOMPARE(face.bold, bold);
        // value(0) gives an empty string for an empty list, so a font without families fails the
        // comparison instead of reading out of range.
        QCOMPARE(FontFaces::font(name, 12).families().value(0), family);
    }

    void theThemeAppliesToTheWholeApplication() {
        app::Theme theme(QStringLiteral("Shabnam"));
        theme.apply(*qApp);
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QApplication::font().family(), QString("Vazirmatn"));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(0x37, 0x62, 0x81));
        QVERIFY(qApp->styleSheet().contains("appBar"));
    }

    void tonesKeepTheMainColoursHue() {
        const app::Theme theme;
        const app::Theme::Tones& tones = theme.tones();
        const int hue = QColor(0x37, 0x62, 0x81).hslHue();
        // The main hue is about 205 degrees. Rounding to 8-bit channels can shift a very light or
        // dark tone slightly, hence the 2 degrees of leeway; 205 is far enough from 0 and 360 for
        // a plain difference.
        for (const QColor& tone : {tones.primaryContainer, tones.surface, tones.onSurface, tones.outline})
            QVERIFY2(std::abs(tone.hslHue() - hue) <= 2, qPrintable(tone.name()));
        // The surface must be nearly white and what is drawn on it nearly black, which keeps text
        // readable.
        QVERIFY(tones.surface.lightnessF() > 0.95);
        QVERIFY(tones.onSurface.lightnessF() < 0.2);
    }
};

TARVO_QTEST(ThemeTest)
#include "theme_test.moc"
