#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/startup/root_window.h"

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
        const auto pages = window.findChildren<Page*>();
        window.setLocale(QLocale("en"));
        QCOMPARE(AppLocalizations::currentLocale().language(), QLocale::English);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        for (auto* page : pages) QTRY_COMPARE(page->rebuildCount(), 1);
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
        QCOMPARE(window.size(), QSize(1200, 800).boundedTo(available).expandedTo(QSize(400, 600)));
        QVERIFY(window.width() <= qMax(400, available.width()));
    }
};

QTEST_MAIN(RootWindowTest)
#include "root_window_test.moc"
