#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

#include "app/theme/brand.h"
#include "common/widgets/controls/focus_mark_style.h"
#include "support/qt_test_main.h"

using widgets::FocusMarkStyle;

namespace {

// Pill buttons as the application's style sheet draws them.
const char* const kPills = "QWidget { background: white; }"
                           "QPushButton { background: #376281; color: white; border: none; border-radius: 20px; }";

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

}  // namespace

class FocusMarkStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        FocusMarkStyle::install();
        qApp->setStyleSheet(kPills);
    }

    // The keyboard's mark runs along the pill's round ends, not in a square
    // inside it; a click leaves no mark.
    void theKeyboardFocusMarkFollowsThePill() {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* first = new QPushButton("first", &window);
        auto* second = new QPushButton("second", &window);
        for (auto* button : {first, second}) {
            button->setFixedSize(160, 40);
            row->addWidget(button);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();

        // The window is grabbed, so that the page shows round the pill's ends.
        const auto grabSecond = [&] { return window.grab(second->geometry()).toImage(); };
        first->setFocus(Qt::MouseFocusReason);
        QImage shot = grabSecond();
        const QPoint endMiddle(1, 20);
        const QPoint corner(1, 1);
        QVERIFY(!near(shot.pixelColor(endMiddle), app::brand::kNavy));

        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        shot = grabSecond();
        QVERIFY2(near(shot.pixelColor(endMiddle), app::brand::kNavy), qPrintable(shot.pixelColor(endMiddle).name()));
        // Just inside the navy line the white one parts it from the fill.
        int brightest = 0;
        for (int x = 2; x <= 4; ++x) brightest = std::max(brightest, shot.pixelColor(QPoint(x, 20)).lightness());
        QVERIFY2(brightest > 150, qPrintable(QString::number(brightest)));
        // Outside the round end the page shows: no square corner.
        QVERIFY2(near(shot.pixelColor(corner), Qt::white), qPrintable(shot.pixelColor(corner).name()));
        // And nothing square is drawn inside the fill either.
        QVERIFY(near(shot.pixelColor(QPoint(30, 6)), QColor("#376281")));
    }
};

TARVO_QTEST(FocusMarkStyleTest)
#include "focus_mark_style_test.moc"
