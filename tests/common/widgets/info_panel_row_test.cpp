/*
 * Checks a row that shows a label and an optional value: digits turned into Persian ones, an empty
 * text for a missing value, and a long value cut in height. The first test reads the texts of an
 * unshown row, while the second shows one, since its height depends on layout and font.
 */
#include <QLabel>
#include <QtTest>

#include "common/widgets/info_panel_row.h"
#include "support/qt_test_main.h"

using widgets::InfoPanelRow;

class InfoPanelRowTest : public QObject {
    Q_OBJECT
private slots:
    void showsPersianDigitsAndAnEmptyValueForNone_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shownValue");
        QTest::addColumn<QString>("shownLabel");
        // Only the digits change: in "12,500 kg-3" the comma, the letters and the dash stay as
        // they are.
        QTest::newRow("latin digits in both") << std::optional<QString>("12,500 kg-3") << QString("Sell Price 1")
                                              << QString("۱۲,۵۰۰ kg-۳") << QString("Sell Price ۱");
        QTest::newRow("none is empty") << std::optional<QString>() << QString("سریال") << QString() << QString("سریال");
        QTest::newRow("persian stays") << std::optional<QString>("۴۲ عدد") << QString("مقدار") << QString("۴۲ عدد")
                                       << QString("مقدار");
    }
    void showsPersianDigitsAndAnEmptyValueForNone() {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, label);
        QFETCH(QString, shownValue);
        QFETCH(QString, shownLabel);
        const InfoPanelRow row(value, label);
        QCOMPARE(row.valueText()->text(), shownValue);
        QCOMPARE(row.labelText()->text(), shownLabel);
    }

    void aLongValueIsCutAfterSevenLinesAndStaysSelectable() {
        QStringList lines;
        // Twelve lines, numbered 0 to 11, exceed the limit and so force the cut.
        for (int i = 0; i < 12; ++i) lines.append(QStringLiteral("line %1").arg(i));
        InfoPanelRow row(lines.join('\n'), QStringLiteral("توضیحات"));
        row.resize(400, 600);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const int lineHeight = QFontMetrics(row.valueText()->font()).lineSpacing();
        QVERIFY(row.valueText()->height() <= lineHeight * InfoPanelRow::kMaxValueLines);
        // The lower bound allows one line less than the limit, so a value squeezed much further
        // would fail as well.
        QVERIFY(row.valueText()->height() >= lineHeight * (InfoPanelRow::kMaxValueLines - 1));
        QVERIFY(row.valueText()->textInteractionFlags() & Qt::TextSelectableByMouse);
        // The cut affects only what is visible: the text still holds its last line, with 11 in
        // Persian digits.
        QVERIFY(row.valueText()->text().endsWith(QStringLiteral("line ۱۱")));
    }
};

TARVO_QTEST(InfoPanelRowTest)
#include "info_panel_row_test.moc"
