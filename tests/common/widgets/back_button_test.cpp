#include <QtTest>

#include "common/widgets/back_button.h"
#include "support/qt_test_main.h"

class BackButtonTest : public QObject {
    Q_OBJECT
private slots:
    // A back arrow laid out away from where the pointer came to rest as its
    // page opened still counts as under the pointer for Qt; it is drawn as
    // one never pointed at, and shaded once the pointer is truly over it.
    void aRestingBackArrowShowsNoHoverShade() {
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: #335577;"));
        window.resize(200, 100);
        auto* pointed = new widgets::BackButton({}, &window);
        auto* untouched = new widgets::BackButton({}, &window);
        pointed->setGeometry(0, 0, 32, 32);
        untouched->setGeometry(100, 50, 32, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(8, 8));
        QTRY_VERIFY(pointed->underMouse());
        pointed->move(50, 50);
        QApplication::processEvents();
        QVERIFY(pointed->underMouse());
        QCOMPARE(pointed->grab().toImage(), untouched->grab().toImage());

        QTest::mouseMove(&window, QPoint(116, 66));
        QTRY_VERIFY(untouched->underMouse());
        QVERIFY(untouched->grab().toImage() != pointed->grab().toImage());
    }
};

TARVO_QTEST(BackButtonTest)
#include "back_button_test.moc"
