/*
 * Raises snack bars in real, shown windows and checks their text, colour, place and lifetime. Each
 * test builds its own OverlayTestWindow, calls showSnackBar and reads the result back from that
 * window's SnackBarSlot. Where lifetime matters, the slot's timing is set before the message is
 * raised, with motion at zero so that only the shown time and the test's own actions count. The
 * root window set on OverlayHost outlives a single test, so it is reset after each one.
 */
#include <QLabel>
#include <QtTest>

#include "common/widgets/message_bar.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/back_target.h"
#include "common/widgets/snack_bar_slot.h"
#include "overlay_test_window.h"
#include "support/qt_test_main.h"

using namespace widgets;
using namespace std::chrono_literals;
using app::SnackType;

namespace {

SnackBarSlot& barsOf(QWidget* widget) { return OverlayHost::of(widget)->snackBars(); }

// Gives a null string when no bar is up, so comparing it with an expected message also checks that
// a bar exists.
QString shownText(QWidget* widget) {
    SnackBar* bar = barsOf(widget).current();
    return bar ? bar->text() : QString();
}

// A move with the left button held to a point on the screen, delivered
// straight to the widget (which may have moved under the pointer).
void dragTo(QWidget* widget, const QPoint& global) {
    // The local position is worked out anew for each move, since a bar that follows the drag has
    // the same screen point elsewhere in it. A move names no button of its own, only the one held
    // down.
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
}

// A page of the window, as the navigator shows them: the back target that
// owns what its widgets raise.
class TestPage final : public QWidget, public BackTarget {
public:
    using QWidget::QWidget;
    bool canNavigateBack() const override { return false; }
    void navigateBack() override {}
};

}  // namespace

class SnackBarTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test and each data row, even when a failed check returned early
    // and left the root pointing at a window that is already gone.
    void cleanup() { OverlayHost::setRootWindow(nullptr); }

    void aNewerMessageTakesThePlaceOfTheShownOne() {
        OverlayTestWindow w;
        barsOf(w.field).setTiming({.shown = 60ms, .motion = 0ms});
        showSnackBar(w.field, QStringLiteral("کالا با موفقیت ذخیره شد"), SnackType::success);
        QPointer<SnackBar> first = barsOf(w.field).current();
        showSnackBar(w.button, QStringLiteral("نام کالا وارد نشده است!"), SnackType::error);
        QCOMPARE(shownText(w.field), QStringLiteral("نام کالا وارد نشده است!"));
        QCOMPARE(barsOf(w.field).current()->type(), SnackType::error);
        // The old bar may still await its deletion here, but it must no longer be seen.
        QVERIFY(first.isNull() || !first->isVisible());
        QTRY_VERIFY(first.isNull());
        QCOMPARE(w.window.findChildren<SnackBar*>().size(), 1);
        QTRY_VERIFY(!barsOf(w.field).current());
        QTRY_VERIFY(OverlayHost::of(w.field)->isHidden());
    }

    void aMessageGoesWithThePageThatRaisedIt() {
        OverlayTestWindow w;
        // An hour on screen rules out the timeout as the reason when the message goes.
        barsOf(w.field).setTiming({.shown = 1h, .motion = 0ms});
        auto* page = new TestPage(w.page);
        auto* panel = new TestPage(page);  // a page shown inside another
        auto* field = new QLineEdit(panel);
        w.page->layout()->addWidget(page);
        page->show();
        showSnackBar(field, QStringLiteral("ذخیره شد"));
        // The field sits in the inner page, yet the message must stay until the outer one is
        // hidden.
        panel->hide();  // the side panel closes: its page still shows
        QVERIFY(barsOf(w.field).current());
        page->hide();  // another page opened over it
        QTRY_VERIFY(!barsOf(w.field).current());

        // Raised by a page that has just closed: nothing owns it, so it stays.
        showSnackBar(field, QStringLiteral("حذف شد"));
        QCOMPARE(shownText(w.field), QStringLiteral("حذف شد"));
        delete page;
        QCOMPARE(shownText(w.field), QStringLiteral("حذف شد"));

        // A page that closes after its work keeps the message telling how it
        // ended, whether it closes at once or is first hidden by the page
        // replacing it, and while it still exists when the hide is weighed.
        for (const bool hiddenFirst : {false, true}) {
            auto* closing = new TestPage(w.page);
            auto* inside = new QLineEdit(closing);
            w.page->layout()->addWidget(closing);
            closing->show();
            showSnackBar(inside, QStringLiteral("بارگیری شد"));
            if (hiddenFirst) closing->hide();
            closing->close();
            // The message is expected to stay, so a retrying check would pass at once and prove
            // nothing. One pass of the event loop lets posted work run first, while the page still
            // exists.
            QCoreApplication::processEvents();
            QVERIFY(closing->isHidden());
            QCOMPARE(shownText(w.field), QStringLiteral("بارگیری شد"));
            delete closing;
        }
    }

    void aBarThatSlidUnderTheRestingPointerIsNotHeldByIt() {
        OverlayTestWindow w;
        barsOf(w.field).setTiming({.shown = 60ms, .motion = 0ms});
        // The resting place follows from the window's size alone, so the pointer can wait there
        // before the bar exists.
        const QRect rest = SnackBar::restingGeometry(w.window.size());
        QCursor::setPos(w.window.mapToGlobal(rest.center()));
        showSnackBar(w.field, QStringLiteral("ذخیره شد"));
        SnackBar* bar = barsOf(w.field).current();
        QEnterEvent under(bar->rect().center(), bar->rect().center(), QCursor::pos());
        QApplication::sendEvent(bar, &under);
        QTRY_VERIFY(!barsOf(w.field).current());
    }

    void everyDigitBecomesPersian_data() {
        QTest::addColumn<SnackType>("type");
        QTest::addColumn<QColor>("color");
        QTest::newRow("normal") << SnackType::normal << QColor(0x21, 0x96, 0xF3);
        QTest::newRow("success") << SnackType::success << QColor(0x4C, 0xAF, 0x50);
        QTest::newRow("warning") << SnackType::warning << QColor(0xFF, 0x98, 0x00);
        QTest::newRow("error") << SnackType::error << QColor(0xF4, 0x43, 0x36);
    }
    void everyDigitBecomesPersian() {
        QFETCH(SnackType, type);
        QFETCH(QColor, color);
        OverlayTestWindow w;
        // Only the digits change: 12 becomes ۱۲ and 3450 becomes ۳۴۵۰, while the brackets and the
        // hyphen stay.
        showSnackBar(w.field, QStringLiteral("12 کالا از 3450 ذخیره شد (0-9)"), type);
        QCOMPARE(shownText(w.field), QStringLiteral("۱۲ کالا از ۳۴۵۰ ذخیره شد (۰-۹)"));
        QCOMPARE(snackColor(type), color);
    }

    void withoutContextTheRootWindowShowsIt() {
        OverlayTestWindow root, other;
        OverlayHost::setRootWindow(&root.window);
        // Makes the other window the active one, so the message can reach the root only by the
        // root taking precedence.
        QApplication::setActiveWindow(&other.window);
        showSnackBar(nullptr, QStringLiteral("پشتیبان گرفته شد"));
        QCOMPARE(shownText(&root.window), QStringLiteral("پشتیبان گرفته شد"));
        QVERIFY(!barsOf(&other.window).current());

        OverlayHost::setRootWindow(nullptr);
        showSnackBar(nullptr, QStringLiteral("بدون پنجره اصلی"));
        QCOMPARE(shownText(&other.window), QStringLiteral("بدون پنجره اصلی"));
    }

    void theBarRestsAtTheBottomAndLetsThePointerThroughElsewhere() {
        OverlayTestWindow w;
        showSnackBar(w.field, QStringLiteral("ذخیره شد"));
        SnackBar* bar = barsOf(w.field).current();
        // The timing is left at its default here, so the bar may need a while to arrive.
        QTRY_COMPARE(bar->geometry(), SnackBar::restingGeometry(w.window.size()));
        QCOMPARE(bar->size(), QSize(350, 50));
        // childAt gives the topmost child that takes the mouse: the bar at its own centre, the
        // field where the overlay is empty.
        QCOMPARE(w.window.childAt(bar->geometry().center()), bar);
        const QPoint onField = w.field->mapTo(&w.window, w.field->rect().center());
        QCOMPARE(w.window.childAt(onField), w.field);

        w.window.resize(300, 400);
        // Checked without waiting, so the bar has to follow within the resize. At 300 wide there
        // is no room for 350, which leaves 276.
        QCOMPARE(bar->geometry(), SnackBar::restingGeometry(w.window.size()));
        QCOMPARE(bar->width(), 300 - 24);
    }

    void aClickOrAFarSwipeSendsItAway_data() {
        QTest::addColumn<int>("swipe");
        QTest::addColumn<bool>("goes");
        QTest::newRow("click") << 0 << true;
        QTest::newRow("short swipe") << 60 << false;
        QTest::newRow("far swipe right") << 200 << true;
        QTest::newRow("far swipe left") << -200 << true;
    }
    void aClickOrAFarSwipeSendsItAway() {
        QFETCH(int, swipe);
        QFETCH(bool, goes);
        OverlayTestWindow w;
        barsOf(w.field).setTiming({.shown = 10s, .motion = 0ms});
        showSnackBar(w.field, QStringLiteral("پیام"));
        QPointer<SnackBar> bar = barsOf(w.field).current();
        // Kept in screen coordinates, because the bar moves during the drag.
        const QPoint start = bar->mapToGlobal(bar->rect().center());
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->mapFromGlobal(start));
        // Four even steps: a swipe of 200 moves to 50, 100, 150 and 200. A click, with swipe 0,
        // sends no move at all.
        for (int step = 1; swipe != 0 && step <= 4; ++step) dragTo(bar, start + QPoint(swipe * step / 4, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(start + QPoint(swipe, 0)));
        QCOMPARE(barsOf(w.field).current() == nullptr, goes);
        // The slot lets go of the bar at the release, while the bar itself may be deleted later.
        // After a short swipe it must be back at rest at once, as motion is zero.
        if (goes) QTRY_VERIFY(bar.isNull());
        else QCOMPARE(bar->geometry(), SnackBar::restingGeometry(w.window.size()));
    }
};

TARVO_QTEST(SnackBarTest)
#include "snack_bar_test.moc"
