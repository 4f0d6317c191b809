#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/qt_executor.h"
#include "app/shell/navigator.h"
#include "app/shell/not_found_page.h"
#include "dorv/dorv_impl.h"

using namespace app;

namespace {

// A page that closes with the text it was opened with.
class EchoPage final : public Page {
public:
    EchoPage(QString text) : Page("echo"), text_(std::move(text)) {}
    void answer() { closePage(text_ + "!"); }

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

RouteTable table(QStringList* errors = nullptr) {
    RouteTable routes;
    routes.add("/echo", [](const RouteArgument& a) {
        return std::make_unique<EchoPage>(requiredArgument<QString>(a, "/echo"));
    });
    routes.add("/splash-screen", [](const RouteArgument&) { return std::make_unique<Page>("/splash-screen"); });
    routes.add("load-backup-screen", [](const RouteArgument& a) {
        return std::make_unique<Page>("load-backup-screen:" + optionalArgument<QString>(a, "load").value_or("none"));
    });
    routes.setErrorSink([errors](const QString& route, const std::exception& e) {
        if (errors) errors->append(route + ": " + e.what());
    });
    return routes;
}

}  // namespace

class NavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void pagesCloseWithTheirResult() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push("/splash-screen");
        QString got;
        nav.push("/echo", QString("hi"), [&](const RouteResult& r) { got = std::any_cast<QString>(r); });
        QCOMPARE(nav.depth(), 2);
        static_cast<EchoPage*>(nav.currentPage())->answer();
        QCOMPARE(got, QString("hi!"));
        QCOMPARE(nav.depth(), 1);
        nav.pop();  // the first page stays
        QCOMPARE(nav.depth(), 1);
    }

    void replaceAllLeavesOnlyTheNewPage() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push("/splash-screen");
        nav.push("/echo", QString("a"));
        nav.replaceAll("/echo", QString("b"));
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
        QVERIFY(dynamic_cast<NotFoundPage*>(routes.build("/echo", 5).get()) != nullptr);
        QCOMPARE(errors.size(), 3);  // two wrong arguments, counted above and once more here
        QVERIFY(errors.front().startsWith("/echo: "));
    }

    void notFoundPageGoesBack() {
        const RouteTable routes = table();
        Navigator nav(routes);
        nav.push("/splash-screen");
        nav.push("/nowhere");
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
        static_cast<QWidget&>(nav).show();
        nav.push("/splash-screen");
        std::unique_ptr<Page> inner = routes.build("/nowhere", {});
        inner->setParent(nav.currentPage());
        inner->show();
        QCOMPARE(inner->navigator(), &nav);
        QVERIFY(!inner->isOnNavigatorStack());
        QVERIFY(!inner->findChild<QPushButton*>("back")->isVisible());
        nav.push("/nowhere");
        QVERIFY(nav.currentPage()->findChild<QPushButton*>("back")->isVisible());
        QCOMPARE(Page("/alone").navigator(), nullptr);
    }

    void oneRebuildForManyChangesInOneTurn() {
        const auto dir = std::filesystem::temp_directory_path() / ("nav-" + std::to_string(QCoreApplication::applicationPid()));
        dorv::DorvImpl root;
        root.init(std::make_shared<QtExecutor>(qApp));
        auto box = root.openBox<dorv::Value>("items", dir.string());
        CountingPage page;
        page.watch(services::WatchedBox(box.shared()));
        for (int i = 0; i < 50; ++i) box.put(i, i);
        QTRY_COMPARE(page.rebuilt, 1);
        QTest::qWait(50);
        QCOMPARE(page.rebuilt, 1);
        box.put("x", 1);
        QTRY_COMPARE(page.rebuilt, 2);
        box.impl().close();
        std::filesystem::remove_all(dir);
    }
};

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
