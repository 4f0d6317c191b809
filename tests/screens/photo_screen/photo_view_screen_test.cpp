/*
 * Opens the photo page through the application's navigator and drives it with real clicks, wheel
 * and mouse events, checking the view's scale, its scroll position and the page's texts. Each test
 * builds its own PhotoRig and calls open() once, which registers the routes, pushes a first page
 * and then the photo page. Most expected scales are given relative to the fitted scale, so they
 * hold for other window sizes too. A file that is no picture yields a page without a view, whose
 * failure is recorded as a bug.
 */
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/shell/navigator.h"
#include "page_kit/pictures/picture_test_support.h"
#include "common/widgets/empty_holder.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "screens/photo_screen/photo_view.h"
#include "screens/photo_screen/photo_view_screen.h"
#include "support/qt_test_main.h"

using namespace imaging_test;
using photo::PhotoView;
using photo::PhotoViewScreen;

namespace {

// The application's routes with the photo view, opened over a first page.
struct PhotoRig {
    PictureFolder folder;
    BugBox bugs;
    app::RouteTable routes;
    // Declared after the routes it is built with, so it is destroyed before them.
    std::unique_ptr<app::Navigator> navigator;

    // Two pages are pushed so that the back button has one to return to. The result refers to a
    // page owned by the navigator and is valid only while that page is open.
    PhotoViewScreen& open(const QString& path) {
        photo::registerPhotoRoutes(routes);
        // A plain page under the ware route's name is enough as the first page, and needs none of
        // the real ware screen's data.
        routes.add(ware::kAddWareRoute, [](const auto&) { return std::make_unique<app::Page>(ware::kAddWareRoute.name()); });
        navigator = std::make_unique<app::Navigator>(routes);
        // The width decides the fit of the 2000 x 1000 picture: 800 / 2000 = 0.4 makes it 400
        // high, well inside the window.
        navigator->resize(800, 656);
        navigator->push(ware::kAddWareRoute);
        navigator->push(photo::kPhotoViewRoute, path);
        navigator->setVisible(true);
        // Only a warning, so the test goes on and its own checks decide.
        if (!QTest::qWaitForWindowExposed(navigator.get())) qWarning("navigator not shown");
        return *qobject_cast<PhotoViewScreen*>(navigator->currentPage());
    }
};

// The tolerance grows with b above 1 and stays at 1e-6 below it, so small scales are not held to
// an ever tighter limit.
bool near(qreal a, qreal b) { return std::abs(a - b) < 1e-6 * std::max<qreal>(1, std::abs(b)); }

// Sent to the viewport, where a scroll area receives its mouse and wheel input. The delta is in
// eighths of a degree, 120 for one notch of a usual wheel.
void wheel(PhotoView* view, QPoint at, int delta) {
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
}

}  // namespace

class PhotoViewScreenTest : public QObject {
    Q_OBJECT
private slots:
    // A test that switched the language leaves the run in Persian, as it starts.
    void cleanup() { app::LanguageSwitch::apply(QStringLiteral("fa")); }

    void theRouteOpensThePictureFittedAndTheArrowCloses() {
        PhotoRig rig;
        PhotoViewScreen& screen = rig.open(rig.folder.picture("big.png", {2000, 1000}));
        QCOMPARE(screen.routeName(), QString("/photo-view-screen"));
        PhotoView* view = screen.view();
        QVERIFY(view);
        QVERIFY(view->isFitted());
        QVERIFY(near(view->scale(), view->fitScale()));
        QVERIFY(near(view->fitScale(), 800.0 / 2000));
        QTest::mouseClick(screen.backButton(), Qt::LeftButton);
        // Only the first page is left on the stack.
        QCOMPARE(rig.navigator->depth(), 1);
    }

    void theButtonsZoomInStepsAndBackToFit() {
        PhotoRig rig;
        PhotoView* view = rig.open(rig.folder.picture("big.png", {2000, 1000})).view();
        PhotoViewScreen& screen = *qobject_cast<PhotoViewScreen*>(rig.navigator->currentPage());
        const qreal fit = view->fitScale();
        QTest::mouseClick(screen.zoomInButton(), Qt::LeftButton);
        QVERIFY(near(view->scale(), fit * 1.25));
        QVERIFY(!view->isFitted());
        QTest::mouseClick(screen.zoomOutButton(), Qt::LeftButton);
        QTest::mouseClick(screen.zoomOutButton(), Qt::LeftButton);
        // One step in and two out: fit * 1.25 / 1.25 / 1.25 = fit / 1.25.
        QVERIFY(near(view->scale(), fit / 1.25));
        // Forty steps would multiply the scale by more than 7,000, so both loops are sure to run
        // into the view's limits and must stop exactly on them.
        for (int i = 0; i < 40; ++i) view->zoomIn();
        QVERIFY(near(view->scale(), view->maximumScale()));
        for (int i = 0; i < 40; ++i) view->zoomOut();
        QVERIFY(near(view->scale(), view->minimumScale()));
        QTest::mouseClick(screen.fitButton(), Qt::LeftButton);
        QVERIFY(view->isFitted());
        QVERIFY(near(view->scale(), fit));
    }

    void aDoubleClickSwitchesBetweenFitAndActualPixels() {
        PhotoRig rig;
        PhotoView* view = rig.open(rig.folder.picture("big.png", {2000, 1000})).view();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        // One screen pixel for each picture pixel, up from the fitted 0.4.
        QVERIFY(near(view->scale(), 1));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        QVERIFY(view->isFitted());
        QVERIFY(near(view->scale(), view->fitScale()));
    }

    // The wheel zooms about the pointer: the spot under it stays put.
    void theWheelZoomsAboutThePointerAndADragMovesThePicture() {
        PhotoRig rig;
        PhotoView* view = rig.open(rig.folder.picture("big.png", {2000, 1000})).view();
        const QPoint at(600, 300);
        // Taken before the zoom: the picture point under the pointer, to be found again
        // afterwards.
        const QPointF spot = view->mapToScene(at);
        // Four notches of 120, and each must count as one step of 1.25.
        wheel(view, at, 480);
        QVERIFY(near(view->scale(), view->fitScale() * std::pow(1.25, 4)));
        // Scroll bars and viewport points are whole pixels, so a small rounding error is allowed.
        QVERIFY((view->mapFromScene(spot) - at).manhattanLength() <= 2);

        // At about 0.98 the picture is some 1953 x 977 pixels, larger than the window both ways,
        // so there is room to scroll in both directions.
        const QPoint before(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
        // No button changes during the move, but the left one is given as held, which makes it a
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 250), view->viewport()->mapToGlobal(QPointF(300, 250)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
        const QPoint after(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        // The picture follows the pointer: moving it 100 left and 50 up raises the scroll values
        // by the same amounts.
        QCOMPARE(after - before, QPoint(100, 50));
    }

    void aFileThatHoldsNoPictureShowsAMessageAndIsRecordedOnce() {
        PhotoRig rig;
        PhotoViewScreen& screen = rig.open(rig.folder.write("note.jpg", "no picture here"));
        // Without a picture there is neither a view nor zoom buttons, so callers must expect null
        // from both.
        QVERIFY(!screen.view());
        QVERIFY(!screen.zoomInButton());
        auto* message = screen.findChild<widgets::EmptyHolder*>();
        QVERIFY(message && message->isVisible());
        // Showing the page a second time must not record the failure again.
        screen.hide();
        screen.show();
        QCOMPARE(rig.bugs.count("PhotoViewScreen - load image error"), 1);
        QCOMPARE(rig.bugs.directoryOf("PhotoViewScreen - load image error"),
                 std::optional<std::string>("/photo-view-screen"));
    }

    // The buttons' names and the zoom's digits follow a switch of language
    // while the page is open.
    void aSwitchOfLanguageRenamesTheButtonsAndTheZoomDigits() {
        PhotoRig rig;
        PhotoViewScreen& screen = rig.open(rig.folder.picture("big.png", {2000, 1000}));
        // Actual size gives a known text, 100%, whatever the window's fit is.
        screen.view()->showActualSize();
        // Finds the zoom label by its percent sign; with none the empty string makes the
        // comparison fail. It is searched anew on each call, so a label replaced by the language
        // switch would still be found.
        const auto zoomText = [&screen] {
            for (const QLabel* label : screen.findChildren<QLabel*>())
                if (label->text().endsWith(u'%')) return label->text();
            return QString();
        };
        QCOMPARE(zoomText(), QStringLiteral("۱۰۰%"));
        app::LanguageSwitch::apply(QStringLiteral("en"));
        QCOMPARE(zoomText(), QStringLiteral("100%"));
        QCOMPARE(screen.fitButton()->accessibleName(), QStringLiteral("Fit to screen"));
        QCOMPARE(screen.backButton()->accessibleName(), QStringLiteral("Back"));
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        QCOMPARE(zoomText(), QStringLiteral("۱۰۰%"));
        QCOMPARE(screen.zoomInButton()->accessibleName(), QStringLiteral("بزرگ\u200Cنمایی"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
TARVO_QTEST(PhotoViewScreenTest)
#include "photo_view_screen_test.moc"
