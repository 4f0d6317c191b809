/*
 * Checks how routes become pages and how a Navigator stacks them. A RouteTable built by table()
 * turns a name and an argument into a page, falling back to a not-found page, and the Navigator
 * pushes, closes and replaces such pages and hands results to the callback given at push.
 * Compile-time checks cover which arguments a route accepts; the test slots cover results, guards,
 * launch files and nested pages. The last slot leaves routes aside and checks that a page watching
 * a box gathers many changes into one rebuild.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/qt_executor.h"
#include "app/shell/navigator.h"
#include "app/shell/not_found_page.h"
#include "dorv/dorv_impl.h"
#include "support/qt_test_main.h"
#include "support/route_checks.h"

using namespace app;

namespace {

// Takes a QString and promises a QString back; the result type is what a closing page's value is
// checked against.
constexpr Route<QString, QString> kEcho{"/echo"};
// table() registers no builder for it, so pushing it brings up the not-found page.
constexpr Route<> kNowhere{"/nowhere"};

// A page that closes with the text it was opened with.
class EchoPage final : public Page {
public:
    // Named "echo" without the slash, so a test can tell it from a not-found page, which bears the
    // requested name "/echo".
    EchoPage(QString text) : Page("echo"), text_(std::move(text)) {}
    void answer() { closePage(text_ + "!"); }
    // Closes with an int although kEcho promises a QString, to set off the mismatch report.
    void answerWrongly() { closePage(42); }

private:
    QString text_;
};

class CountingPage final : public Page {
public:
    CountingPage() : Page("counting") {}
    int rebuilt = 0;

protected:
    void rebuild() override { ++rebuilt; }
};

// The sink keeps the errors pointer, so the list must outlive the table; the tests declare it
// first for that reason. Without a list, reports are dropped.
RouteTable table(QStringList* errors = nullptr) {
    RouteTable routes;
    routes.add(kEcho, [](const QString& text) { return std::make_unique<EchoPage>(text); });
    routes.add(kSplashRoute, [] { return std::make_unique<Page>(kSplashRoute.name()); });
    // The path is written into the page's name, so a test reads from routeName() which argument
    // arrived: "load-backup-screen:/p", or ":none" when there was none.
    routes.add(kLoadBackupRoute, [](const std::optional<QString>& path) {
        return std::make_unique<Page>(kLoadBackupRoute.name() + ":" + path.value_or("none"));
    });
    routes.setErrorSink([errors](const QString& route, const std::exception& e) {
        if (errors) errors->append(route + ": " + e.what());
    });
    return routes;
}

using route_checks::PushableAlone;
using route_checks::PushableWith;
using TextRoute = Route<QString>;
using OptionalTextRoute = Route<std::optional<QString>>;
using RecordRoute = Route<std::shared_ptr<const int>>;
// These rules are checked while compiling, so a route that starts to accept a wrong argument
// breaks the build rather than a test run.
static_assert(PushableWith<TextRoute, QString>);
static_assert(!PushableWith<TextRoute, std::shared_ptr<const int>>, "a route takes only its own kind of argument");
static_assert(!PushableWith<RecordRoute, QString>);
static_assert(!PushableAlone<TextRoute>, "a required argument cannot be left out");
// Optional and shared_ptr arguments may be left out because they have an empty value to stand for
// none.
static_assert(PushableAlone<OptionalTextRoute> && PushableAlone<RecordRoute> && PushableAlone<Route<>>);
static_assert(!PushableWith<Route<>, QString>, "a route without argument takes none");
static_assert(!std::is_convertible_v<TextRoute, PlainRoute>, "only routes that may go without argument are plain");

}  // namespace

class NavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void pagesCloseWithTheirResult() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push(kSplashRoute);
        std::optional<QString> got;
        nav.push(kEcho, QString("hi"), [&](const std::optional<QString>& r) { got = r; });
        QCOMPARE(nav.depth(), 2);
        // The cast relies on the builder registered for kEcho, which makes an EchoPage.
        static_cast<EchoPage*>(nav.currentPage())->answer();
        QCOMPARE(got, std::optional<QString>("hi!"));
        QCOMPARE(nav.depth(), 1);
        nav.pop();  // the first page stays
        QCOMPARE(nav.depth(), 1);
    }

    void aResultOfAnotherKindArrivesAsNoneAndIsReported() {
        QStringList errors;
        const RouteTable routes = table(&errors);
        Navigator nav(routes);
        nav.push(kSplashRoute);
        // Starts with a value, so finding none afterwards proves that the callback ran and was
        // given no result.
        std::optional<QString> got = QString("untouched");
        bool closed = false;
        nav.push(kEcho, QString("hi"), [&](const std::optional<QString>& r) { got = r; });
        static_cast<EchoPage*>(nav.currentPage())->answerWrongly();
        QCOMPARE(got, std::nullopt);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().startsWith("/echo: "));
        nav.push(kNowhere, [&] { closed = true; });  // a route without result tells only that it closed
        // The route has no result type, so the value given to pop is dropped and the callback
        // takes no argument.
        nav.pop(QString("ignored"));
        QVERIFY(closed);
    }

    // The way back asks the guard of every page it uncovers: two pages in a
    // row refused since they opened both close, with the refusal told once,
    // down to the first page still allowed.
    void theWayBackClosesEveryRefusedPageItUncovers() {
        constexpr Route<> kA{"/a"}, kB{"/b"}, kC{"/c"}, kD{"/d"};
        RouteTable routes = table();
        // The builder copies route because it runs later, at push, when the list this loop walks
        // is gone.
        for (const Route<>& route : {kA, kB, kC, kD})
            routes.add(route, [route] { return std::make_unique<Page>(route.name()); });
        Navigator nav(routes);
        QStringList refused;
        QStringList asked;
        // The second argument tells the guard whether to show its refusal; the log records it to
        // prove that only the first question asks for that.
        nav.setGuard([&](const QString& route, bool show) {
            asked << route + (show ? " shown" : " quiet");
            return !refused.contains(route);
        });
        for (const Route<>& route : {kSplashRoute, kA, kB, kC, kD}) QVERIFY(nav.push(route));
        // Drops whatever the pushes asked, so that the log holds just the way back.
        asked.clear();
        refused = QStringList{kB.name(), kC.name()};
        // Closes /d from a stack of five. /c is asked and refused, then /b, then /a is allowed and
        // stays, which leaves the splash page and /a: depth 2.
        nav.pop();
        QCOMPARE(nav.depth(), 2);
        QCOMPARE(nav.currentPage()->routeName(), kA.name());
        QCOMPARE(asked, (QStringList{"/c shown", "/b quiet", "/a quiet"}));
    }

    void replaceAllLeavesOnlyTheNewPage() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push(kSplashRoute);
        nav.push(kEcho, QString("a"));
        nav.replaceAll(kEcho, QString("b"));
        QCOMPARE(nav.depth(), 1);
        QCOMPARE(nav.currentPage()->routeName(), QString("echo"));
    }

    void requestsThatFindNoPage() {
        QStringList errors;
        const RouteTable routes = table(&errors);
        struct Case {
            QString name;
            RouteArgument argument;
            QString page;
        };
        const std::vector<Case> cases{
            {"", {}, "/splash-screen"},
            {"content://x/backup.tbrm", {}, "load-backup-screen:none"},
            {"content://x/backup.tbrm", QString("/p"), "load-backup-screen:/p"},
            {"content://x/backup.tbrm", 5, "content://x/backup.tbrm"},
            {"/Splash-Screen", {}, "/Splash-Screen"},
            {"/echo", 5, "/echo"},
            {"/echo", {}, "/echo"},
        };
        for (const auto& c : cases) {
            auto page = routes.build(c.name, c.argument);
            QCOMPARE(page->routeName(), c.page);
        }
        // The name alone shows only that no EchoPage was built; the cast confirms the not-found
        // page.
        QVERIFY(dynamic_cast<NotFoundPage*>(routes.build("/echo", 5).get()) != nullptr);
        QCOMPARE(errors.size(), 3);  // two wrong arguments, counted above and once more here
        QVERIFY(errors.front().startsWith("/echo: "));
    }

    // Handed a backup file at launch, every later request of the backup
    // loader, or of a name holding "content://", reads that file.
    void theLaunchFileGoesToEveryBackupLoader() {
        RouteTable routes = table();
        routes.setLaunchFile(QString("/launch.tbrm"));
        const std::pair<QString, RouteArgument> cases[] = {
            {"load-backup-screen", {}},
            {"load-backup-screen", std::optional<QString>("/other")},
            {"x/content://y", 5},
        };
        // The launch file wins over a path given by the caller and even over an argument of the
        // wrong type, which without a launch file leads to the not-found page.
        for (const auto& [name, argument] : cases)
            QCOMPARE(routes.build(name, argument)->routeName(), QString("load-backup-screen:/launch.tbrm"));
        QCOMPARE(routes.build("", {})->routeName(), QString("/splash-screen"));
    }

    void notFoundPageGoesBack() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push(kSplashRoute);
        nav.push(kNowhere);
        auto* label = nav.currentPage()->findChild<QLabel*>();
        QCOMPARE(label->text(), QString("the Screen is not exist."));
        nav.currentPage()->findChild<QPushButton*>("back")->click();
        QCOMPARE(nav.depth(), 1);
    }

    // A list shown inside the home page's panel opens routes through the
    // home page's navigator, and offers no way back of its own.
    void aPageInsideAnotherPageUsesItsNavigator() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.resize(400, 600);
        // A child widget counts as visible only when its ancestors are shown, so without this the
        // visibility checks below would prove nothing.
        static_cast<QWidget&>(nav).show();
        nav.push(kSplashRoute);
        // Built but not pushed, so it is on no stack. Declared after nav, it is destroyed first
        // and leaves its parent, so the parent does not delete it a second time.
        std::unique_ptr<Page> inner = routes.build(kNowhere);
        inner->setParent(nav.currentPage());
        inner->show();
        QCOMPARE(inner->navigator(), &nav);
        QVERIFY(!inner->isOnNavigatorStack());
        QVERIFY(!inner->findChild<QPushButton*>("back")->isVisible());
        nav.push(kNowhere);
        QVERIFY(nav.currentPage()->findChild<QPushButton*>("back")->isVisible());
        QCOMPARE(Page("/alone").navigator(), nullptr);
    }

    void oneRebuildForManyChangesInOneTurn() {
        // The process id keeps test runs going on at the same time out of each other's folder.
        const auto dir = std::filesystem::temp_directory_path() / ("nav-" + std::to_string(QCoreApplication::applicationPid()));
        dorv::DorvImpl root;
        root.init(std::make_shared<QtExecutor>(qApp));
        auto box = root.openBox<dorv::Value>("items", dir.string());
        CountingPage page;
        page.watch(services::WatchedBox(box.shared()));
        // The loop does not return to the event loop, so the fifty changes are all waiting before
        // a rebuild can run.
        for (int i = 0; i < 50; ++i) box.put(i, i);
        // Succeeds as soon as the count is 1, so a surplus rebuild could still be pending; the
        // turns below bring it out before the count is checked again.
        QTRY_COMPARE(page.rebuilt, 1);
        // A change event queues a rebuild: two turns deliver all that the puts set going.
        for (int turn = 0; turn < 2; ++turn) QCoreApplication::sendPostedEvents();
        QCOMPARE(page.rebuilt, 1);
        // A change in a later turn must bring a rebuild of its own, so the gathering does not
        // swallow it.
        box.put("x", 1);
        QTRY_COMPARE(page.rebuilt, 2);
        // Closed before its folder is deleted, so the box is not still open on files being
        // removed.
        box.impl().close();
        std::filesystem::remove_all(dir);
    }
};

TARVO_QTEST(NavigatorTest)
#include "navigator_test.moc"
