/*
 * Drives the application's main window through a language change, then checks the size and place
 * it first takes on a screen. The language case pushes real pages and watches both the
 * application-wide locale and the pages themselves. The size cases work on two levels: one asks a
 * live window on the current screen, the other feeds made-up screens and frames to fitWindow, so
 * its results don't depend on the machine.
 */
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/startup/root_window.h"
#include "app/startup/window_fit.h"
#include "support/qt_test_main.h"

using namespace app;

class RootWindowTest : public QObject {
    Q_OBJECT
private slots:
    void languageSwitchLastsTheRunAndRebuildsPages() {
        constexpr Route<> kPlain{"/a"};
        RouteTable routes;
        routes.add(kPlain, [&] { return std::make_unique<Page>(kPlain.name()); });
        RootWindow window(routes);
        QCOMPARE(window.minimumSize(), QSize(400, 600));
        window.navigator().push(kPlain);
        window.navigator().push(kPlain);
        // Taken before the switch, so the counts below belong to these same objects: pages are
        // rebuilt in place, the covered one as well as the top one.
        const auto pages = window.findChildren<Page*>();
        window.setLocale(QLocale("en"));
        QCOMPARE(AppLocalizations::currentLocale().language(), QLocale::English);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        for (auto* page : pages) QTRY_COMPARE(page->rebuildCount(), 1);
        // A language that is refused throws and leaves the former one in force, as the next line
        // checks.
        QVERIFY_THROWS_EXCEPTION(std::exception, window.setLocale(QLocale("de")));
        QCOMPARE(AppLocalizations::currentLocale().language(), QLocale::English);
        window.setLocale(QLocale(QLocale::Persian, QLocale::Iran));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    }

    // A small screen gets a window it can show whole (never below the minimum).
    void theFirstSizeFitsTheScreen() {
        RouteTable routes;
        RootWindow window(routes);
        const QSize available = window.screen()->availableGeometry().size();
        // The order matters: the minimum is applied last and so wins. A 380x500 screen gives
        // 380x500, then 400x600.
        QCOMPARE(window.size(), QSize(1200, 800).boundedTo(available).expandedTo(QSize(400, 600)));
        QVERIFY(window.width() <= qMax(400, available.width()));
    }

    // The frame counts: title bar and borders stay on the screen too.
    void theFirstWindowFitsWithItsFrame_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins titleBar(4, 30, 4, 4);
        // With the frame the window takes 1208x834, so its outer corner is at (356, 123) and its
        // inner one 4 and 30 further, at (360, 153).
        QTest::newRow("room to spare, centred") << QRect(0, 0, 1920, 1080) << titleBar << QRect(360, 153, 1200, 800);
        QTest::newRow("as tall as the window: the title bar takes its share")
            << QRect(0, 0, 1366, 800) << titleBar << QRect(83, 30, 1200, 766);
        QTest::newRow("a panel at the top of the screen")
            << QRect(0, 40, 1280, 760) << titleBar << QRect(40, 70, 1200, 726);
        QTest::newRow("no frame known yet") << QRect(0, 0, 1024, 768) << QMargins() << QRect(0, 0, 1024, 768);
        QTest::newRow("a screen below the minimum keeps the title bar in view")
            << QRect(0, 0, 380, 500) << titleBar << QRect(4, 30, 400, 600);
    }
    void theFirstWindowFitsWithItsFrame() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        const QRect inner = fitWindow(RootWindow::kFirstSize, QSize(400, 600), available, frame);
        QCOMPARE(inner, expected);
        // The last row needs 634 pixels of height on a screen of 500, so containment is asked only
        // where the height can fit.
        if (inner.size().grownBy(frame).height() <= available.height())
            QVERIFY(available.contains(inner.marginsAdded(frame)));
    }
};

TARVO_QTEST(RootWindowTest)
#include "root_window_test.moc"
