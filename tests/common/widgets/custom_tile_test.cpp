/*
 * Exercises a list row that slides aside to uncover a pane with a delete button and, if there is a
 * callback for it, a details button. Apart from the check of defaults, the tests put one tile in a
 * right-to-left window, act on it by pointer, keyboard or direct call, and count the callbacks
 * that ran. Opening and closing set a flag at once while the row is still sliding, so tests that
 * depend on its position wait for it to settle.
 */
#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QVBoxLayout>
#include <QtTest>

#include "common/widgets/custom_tile.h"
#include "common/widgets/my_list_tile.h"
#include "support/qt_test_main.h"

using namespace widgets;

namespace {

// Whether the tile's slide and collapse have come to rest.
bool animationsDone(const QWidget& tile) {
    // The search goes through all descendants, so animations owned by the tile's inner widgets
    // count as well. A tile without any animation is at rest.
    const auto animations = tile.findChildren<QAbstractAnimation*>();
    return std::none_of(animations.begin(), animations.end(),
                        [](const QAbstractAnimation* a) { return a->state() == QAbstractAnimation::Running; });
}

// What the tile's callbacks were asked to do.
struct Calls {
    int deleted = 0;
    int details = 0;
    int taps = 0;
};

// The callbacks hold a reference to calls, so it has to outlive the tile; the tests declare it
// before the window for that reason. Leaving onDetails empty is what removes the details button.
CustomTile::Params params(Calls& calls, bool withDetails) {
    CustomTile::Params p{.onDelete = [&calls] { ++calls.deleted; },
                         .title = QStringLiteral("علی رضایی"),
                         .trailingSecondLine = QStringLiteral("0912 345 6789"),
                         .onTap = [&calls] { ++calls.taps; }};
    if (withDetails) p.onDetails = [&calls] { ++calls.details; };
    return p;
}

// A right-to-left window 500 wide holding one tile.
struct TileWindow {
    QWidget window;
    CustomTile* tile;

    // Without margins the tile fills the whole 500, which is below its maximum width of 550, so
    // the tests can reckon pane and drag distances from that width. The stretch takes the spare
    // height, and the layout makes the window the tile's owner.
    explicit TileWindow(CustomTile::Params p) {
        window.setLayoutDirection(Qt::RightToLeft);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tile = new CustomTile(std::move(p));
        layout->addWidget(tile);
        layout->addStretch();
        window.resize(500, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) qWarning("test window did not become active");
    }

    // Drags the row by `distance` away from its end side, uncovering the pane
    // there: to the right, right to left.
    // The row moves under the pointer, so each point is placed on the screen first.
    void drag(int distance) {
        QWidget* row = tile->listTile();
        const QPoint from = row->mapToGlobal(QPoint(10, row->height() / 2));
        QTest::mousePress(row, Qt::LeftButton, {}, row->mapFromGlobal(from));
        // The drag starts 10 pixels from the row's left edge, its end side here, and moves in
        // quarters so that the row can follow before the release: a distance of 80 passes through
        // 20, 40, 60 and 80.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(row, row->mapFromGlobal(from + QPoint(distance * step / 4, 0)));
        QTest::mouseRelease(row, Qt::LeftButton, {}, row->mapFromGlobal(from + QPoint(distance, 0)));
    }

    // The point is in the row's own coordinates, so the tap hits the row even while it stands
    // aside.
    void tap() { QTest::mouseClick(tile->listTile(), Qt::LeftButton, {}, tile->listTile()->rect().center()); }
};

// Sends the context menu event itself and synchronously, so the caller can check the tile as soon
// as this returns.
void rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &menu);
}

// The flag alone is not enough, since it is set when the opening starts. The row must also have
// arrived, to within a pixel: with both actions in a tile 500 wide the target is 0.4 * 500 = 200.
bool settledOpen(const CustomTile& tile) {
    return tile.actionsOpen() && qAbs(tile.slideOffset() - tile.paneShare() * tile.width()) < 1;
}

}  // namespace

class CustomTileTest : public QObject {
    Q_OBJECT
private slots:
    void defaults() {
        const CustomTile::Params p;
        QCOMPARE(p.color, kBrandColor);
        QVERIFY(p.slideEnabled);
        QVERIFY(!p.tapOpensActions);
        QVERIFY(!p.onDetails && !p.onTap && !p.onDelete);
        CustomTile tile(p);
        QCOMPARE(tile.maximumWidth(), 550);
        QVERIFY(!tile.actionsOpen());
    }

    void paneOffersDetailsOnlyWithItsCallback_data() {
        QTest::addColumn<bool>("withDetails");
        QTest::addColumn<double>("share");
        // Each button takes a fifth of the tile's width, so two of them uncover 0.4 and delete
        // alone 0.2.
        QTest::newRow("details and delete") << true << 0.4;
        QTest::newRow("delete alone") << false << 0.2;
    }
    void paneOffersDetailsOnlyWithItsCallback() {
        QFETCH(bool, withDetails);
        QFETCH(double, share);
        Calls calls;
        TileWindow w(params(calls, withDetails));
        QCOMPARE(w.tile->detailsButton() != nullptr, withDetails);
        QCOMPARE(w.tile->deleteButton()->text(), QStringLiteral("حذف"));
        if (withDetails) QCOMPARE(w.tile->detailsButton()->text(), QStringLiteral("جزئیات"));
        w.tile->openActions();
        QTRY_VERIFY(settledOpen(*w.tile));
        QCOMPARE(w.tile->paneShare(), share);
        // Right to left, the pane uncovers at the left and the row moves right.
        const QRect deleteArea = w.tile->deleteButton()->geometry().translated(
            w.tile->deleteButton()->parentWidget()->pos());
        // The button's geometry is relative to the pane, hence the shift by the pane's position
        // above. For delete alone the limit is 0.2 * 500 + 1 = 101, where the 1 leaves room for
        // rounding.
        QVERIFY(deleteArea.right() < w.tile->width() * share + 1);
        QVERIFY(deleteArea.left() >= 0);
        QVERIFY(w.tile->deleteButton()->isVisible());
    }

    void actionsRunTheirCallbackAndClose_data() {
        QTest::addColumn<bool>("details");
        QTest::newRow("جزئیات") << true;
        QTest::newRow("حذف") << false;
    }
    void actionsRunTheirCallbackAndClose() {
        QFETCH(bool, details);
        Calls calls;
        TileWindow w(params(calls, true));
        w.tile->openActions();
        QTRY_VERIFY(settledOpen(*w.tile));
        QAbstractButton* action = details ? w.tile->detailsButton() : w.tile->deleteButton();
        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(calls.details, details ? 1 : 0);
        QCOMPARE(calls.deleted, details ? 0 : 1);
        QCOMPARE(calls.taps, 0);
        // The pane counts as closed by the time the click returns, while the row still needs time
        // to slide back to zero.
        QVERIFY(!w.tile->actionsOpen());
        QTRY_COMPARE(w.tile->slideOffset(), 0.0);
    }

    void tapRunsOnTapAndClosesAnOpenPane() {
        Calls calls;
        TileWindow w(params(calls, true));
        w.tap();
        QCOMPARE(calls.taps, 1);
        w.tile->openActions();
        // This tap comes while the row is still opening. It is spent on closing the pane, so onTap
        // does not run a second time and the count stays at 1.
        w.tap();
        QCOMPARE(calls.taps, 1);
        QVERIFY(!w.tile->actionsOpen());
    }

    void tapOpensActionsOnlyWithBothFlags_data() {
        QTest::addColumn<bool>("slideEnabled");
        QTest::addColumn<bool>("tapOpensActions");
        QTest::addColumn<bool>("opens");
        QTest::newRow("both") << true << true << true;
        QTest::newRow("slide only") << true << false << false;
        QTest::newRow("tap flag without slide") << false << true << false;
    }
    void tapOpensActionsOnlyWithBothFlags() {
        QFETCH(bool, slideEnabled);
        QFETCH(bool, tapOpensActions);
        QFETCH(bool, opens);
        Calls calls;
        CustomTile::Params p = params(calls, true);
        p.slideEnabled = slideEnabled;
        p.tapOpensActions = tapOpensActions;
        TileWindow w(std::move(p));
        // The list tile takes taps itself only where a tap opens the pane. In the other two cases
        // it does not, and the tap still runs onTap once.
        QCOMPARE(w.tile->listTile()->takesTaps(), opens);
        w.tap();
        QCOMPARE(w.tile->actionsOpen(), opens);
        QCOMPARE(calls.taps, opens ? 0 : 1);
        if (!opens) return;
        w.tap();  // a second tap on the row closes the pane again
        QVERIFY(!w.tile->actionsOpen());
        QCOMPARE(calls.taps, 0);
    }

    void dragPastHalfThePaneOpensItAndShortDragsSnapBack() {
        Calls calls;
        TileWindow w(params(calls, true));
        // For a tile 500 wide the pane is 200 and its halfway point 100, so the two drags of 80
        // and 120 fall 20 pixels to either side of it.
        const int pane = qRound(0.4 * w.tile->width());
        w.drag(pane / 2 - 20);
        QVERIFY(!w.tile->actionsOpen());
        // Waits until the row is back, so that the second drag starts from zero as the first one
        // did.
        QTRY_COMPARE(w.tile->slideOffset(), 0.0);
        w.drag(pane / 2 + 20);
        QTRY_VERIFY(settledOpen(*w.tile));
        QCOMPARE(calls.taps, 0);
        QCOMPARE(calls.deleted, 0);
    }

    void dragBeyondThreeQuartersDismissesAndDeletesOnce() {
        Calls calls;
        TileWindow w(params(calls, true));
        const int height = w.tile->height();
        // Makes the later check for a height of 0 meaningful: the tile had a height before it
        // collapsed.
        QVERIFY(height > 0);
        // In a tile 500 wide this is 400 pixels, past the three-quarter mark at 375.
        w.drag(int(0.8 * w.tile->width()));
        QCOMPARE(calls.deleted, 0);  // not before the row has slid out and closed its gap
        QTRY_COMPARE(calls.deleted, 1);
        QCOMPARE(w.tile->height(), 0);
        // Runs every animation out before counting again, so that a second deletion at the end of
        // one of them would be noticed.
        QTRY_VERIFY(animationsDone(*w.tile));
        QCOMPARE(calls.deleted, 1);
        QCOMPARE(calls.taps, 0);
    }

    // Tries a long drag, a right click and a direct openActions call in turn. With sliding off,
    // even the direct call must do nothing.
    void withoutSlidingNothingOpens() {
        Calls calls;
        CustomTile::Params p = params(calls, true);
        p.slideEnabled = false;
        TileWindow w(std::move(p));
        w.drag(int(0.8 * w.tile->width()));
        rightClick(w.tile->listTile());
        w.tile->openActions();
        QVERIFY(animationsDone(*w.tile));  // nothing started that could open it later
        QVERIFY(!w.tile->actionsOpen());
        QCOMPARE(w.tile->slideOffset(), 0.0);
        QCOMPARE(calls.deleted, 0);
    }

    void rightClickAndLongPressOpenTheActions() {
        Calls calls;
        TileWindow w(params(calls, true));
        rightClick(w.tile->listTile());
        QVERIFY(w.tile->actionsOpen());
        w.tile->closeActions();

        QWidget* row = w.tile->listTile();
        QTest::mousePress(row, Qt::LeftButton, {}, row->rect().center());
        // The button is held down without moving, and the check keeps the event loop running until
        // the long press is recognised.
        QTRY_VERIFY(w.tile->actionsOpen());
        QTest::mouseRelease(row, Qt::LeftButton, {}, row->rect().center());
        // The release that ends a long press must not pass for a tap, which would close the pane
        // again or run onTap.
        QVERIFY(w.tile->actionsOpen());
        QCOMPARE(calls.taps, 0);
    }

    void keyboardReachesTheActions() {
        Calls calls;
        TileWindow w(params(calls, true));
        w.tile->setFocus();
        QTest::keyClick(w.tile, Qt::Key_Return);
        QCOMPARE(calls.taps, 1);
        // Shift+F10 is the customary key for a context menu, so it opens the pane as a right click
        // does. The focus then moves to the first action, ready for Tab to go on to the next.
        QTest::keyClick(w.tile, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(w.tile->actionsOpen());
        QCOMPARE(QApplication::focusWidget(), w.tile->detailsButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.tile->deleteButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(calls.deleted, 1);
        QVERIFY(!w.tile->actionsOpen());
        // The focused button disappears with the pane, so the tile has to take the focus back for
        // the keys that follow to reach it.
        QCOMPARE(QApplication::focusWidget(), w.tile);

        QTest::keyClick(w.tile, Qt::Key_Left);  // toward the end side, right to left
        QVERIFY(w.tile->actionsOpen());
        QTest::keyClick(w.tile, Qt::Key_Escape);
        QVERIFY(!w.tile->actionsOpen());
    }

    void aRebuildClosesAnOpenPane() {
        Calls calls;
        TileWindow w(params(calls, true));
        w.tile->openActions();
        QTRY_VERIFY(settledOpen(*w.tile));
        CustomTile::Params next = params(calls, false);
        next.title = QStringLiteral("مریم احمدی");
        w.tile->setParams(std::move(next));
        // A rebuild closes the pane without sliding: the offset is compared directly here, not
        // waited for as after a tap on an action.
        QVERIFY(!w.tile->actionsOpen());
        QCOMPARE(w.tile->slideOffset(), 0.0);
        QCOMPARE(w.tile->listTile()->row().title, QStringLiteral("مریم احمدی"));
        QVERIFY(!w.tile->detailsButton());
    }
};

TARVO_QTEST(CustomTileTest)
#include "custom_tile_test.moc"
