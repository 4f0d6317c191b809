/*
 * Walks through every route on a freshly built shop, once for each pair of width and language.
 * Walk opens a route, checks that the expected page came up, leaves it and makes sure that only
 * the walk's root remains. Routes that replace the whole stack are instead checked for having no
 * way back. The names met on the way are finally compared with those the families declare, so a
 * route left out of the walk is noticed.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/shell/not_found_page.h"
#include "app/startup/family_table.h"
#include "route_walk.h"
#include "support/qt_test_main.h"

namespace {

using namespace route_walk;

// The visible ways back of the page on top: the buttons named or read out so.
QList<QAbstractButton*> waysBack(const app::Page& page) {
    // Either mark is enough, and isVisible also demands that the button's parents are shown.
    QList<QAbstractButton*> shown;
    for (QAbstractButton* button : page.findChildren<QAbstractButton*>())
        if (button->isVisible() &&
            (button->objectName() == QStringLiteral("back") || button->accessibleName() == QStringLiteral("بازگشت")))
            shown << button;
    return shown;
}

// Keeps a reference to the shop and a pointer to its navigator, so the shop must outlive it.
class Walk {
public:
    Walk(WalkShop& shop, QSize size) : shop_(shop), navigator_(&openOver(shop, size)) {}

    void every() {
        forEveryRoute([this](const auto& route) { one(route); });
    }
    const QSet<QString>& walked() const { return walked_; }

private:
    template <class Argument, class Result>
    void one(const app::Route<Argument, Result>& route) {
        const QString name = route.name();
        walked_.insert(name);
        if (kRootPages.contains(name)) return openAsRoot(route);
        // The route is pushed twice, because each way of leaving uses up the page.
        leaveBy(route, [](app::Page& page) {
            const QList<QAbstractButton*> back = waysBack(page);
            QVERIFY2(!back.isEmpty(), "no visible back control");
            QTest::mouseClick(back.front(), Qt::LeftButton);
        });
        leaveBy(route, [](app::Page& page) {
            // A key goes to the focused widget first, as it does for a user, so a field that
            // swallows Escape is caught. The page gets it only when the focus is elsewhere.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused && page.isAncestorOf(focused) ? focused : &page, Qt::Key_Escape);
        });
    }

    template <class Argument, class Result, class Leave>
    void leaveBy(const app::Route<Argument, Result>& route, Leave leave) {
        // QVERIFY2 returns from its own function only; without this check the walk would go on
        // after a failure.
        if (QTest::currentTestFailed()) return;
        const QByteArray name = route.name().toUtf8();
        navigator_->push(route, shop_.argumentOf(route));
        QApplication::processEvents();
        app::Page* page = navigator_->currentPage();
        QVERIFY2(page->routeName() == route.name(), name);
        QVERIFY2(!qobject_cast<app::NotFoundPage*>(page), name + ": could not be opened");
        leave(*page);
        // The check inside the callback doesn't know the route, so its name is added here.
        if (QTest::currentTestFailed()) return qWarning("route %s", name.constData());
        QApplication::processEvents();
        // The walk's root alone is depth 1 and a pushed page makes it 2, so anything but 1 means
        // the page stayed or too much was closed.
        QVERIFY2(navigator_->depth() == 1, name + ": still open");
    }

    template <class Argument, class Result>
    void openAsRoot(const app::Route<Argument, Result>& route) {
        if (QTest::currentTestFailed()) return;
        const QByteArray name = route.name().toUtf8();
        navigator_->replaceAll(route, shop_.argumentOf(route));
        app::Page* page = navigator_->currentPage();
        QVERIFY2(!qobject_cast<app::NotFoundPage*>(page), name + ": could not be opened");
        QVERIFY2(waysBack(*page).isEmpty(), name + ": a way back to nothing");
        // Puts the root back, so that the next pushed route has a page beneath it.
        navigator_->replaceAll(kWalkRoot);
        QApplication::processEvents();
    }

    WalkShop& shop_;
    app::Navigator* navigator_ = nullptr;
    QSet<QString> walked_;
};

}  // namespace

class RouteWalkTest : public QObject {
    Q_OBJECT
private slots:
    // The language outlives a row, so it is reset after each one, failed or not.
    void cleanup() { app::LanguageSwitch::apply(QStringLiteral("fa")); }

    // Every route of every family opens from a small shop with the argument
    // it declares, and every page pushed over another is left by its
    // visible back control and by Escape, at each width and in both languages.
    void everyPageIsLeftByItsBackControlAndByEscape_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const int width : {450, 500, 700, 1200})
            for (const char* language : {"fa", "en"})
                QTest::addRow("%d %s", width, language) << width << QString::fromLatin1(language);
    }
    void everyPageIsLeftByItsBackControlAndByEscape() {
        QFETCH(int, width);
        QFETCH(QString, language);
        app::LanguageSwitch::apply(language);
        WalkShop shop;
        Walk walk(shop, QSize(width, 800));
        walk.every();
        if (QTest::currentTestFailed()) return;

        // The walk follows the list in forEveryRoute, while this set comes from the registered
        // families; a name found in only one of them fails the test.
        QSet<QString> everyRoute;
        for (const app::Family& family : app::families())
            for (const QString& name : family.routeNames()) everyRoute.insert(name);
        QCOMPARE(walk.walked(), everyRoute);
    }
};

TARVO_QTEST(RouteWalkTest)
#include "route_walk_test.moc"
