#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QtTest>

#include "common/widgets/c_text.h"

// Texts a hostile backup, ware list or server could put in a record: shown as
// HTML, the first turns bold and the second reads /dev/zero until memory runs
// out.
inline const QStringList kMarkupTexts{QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"/dev/zero\">")};

// Every label under `root` that holds `text` shows it as written, and so does
// every tool tip; at least one label or painted text shows it.
inline void verifyShownAsWritten(const QWidget* root, const QString& text) {
    int shown = 0;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->text().contains(text)) continue;
        ++shown;
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName() + ": " + label->text()));
    }
    for (const widgets::CText* painted : root->findChildren<widgets::CText*>())
        if (painted->shownText().contains(text)) ++shown;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->text().contains(text)) ++shown;  // a button never reads HTML
    // A tool tip holds the markup only escaped.
    for (const QWidget* widget : root->findChildren<QWidget*>())
        QVERIFY2(!widget->toolTip().contains(text), qPrintable(widget->toolTip()));
    QVERIFY2(shown > 0, qPrintable(text + " is not shown"));
}
