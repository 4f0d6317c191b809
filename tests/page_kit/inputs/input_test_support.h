#pragma once

#include <QApplication>
#include <QtTest>

// Types the text key by key, as a keyboard of any layout would: QTest's own
// keyClicks takes Latin-1 characters only.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 128 && c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// Shows the window and makes it the active one, so that focus is real.
inline void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) qWarning("test window did not become active");
}
