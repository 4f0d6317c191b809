#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "app/shell/role_check.h"
#include "app/startup/launch_restore.h"
#include "app/users/permission_catalogue.h"
#include "route_walk.h"
#include "screens/home_screen/home_cards.h"
#include "screens/home_screen/home_pages.h"
#include "screens/home_screen/home_screen.h"
#include "screens/home_screen/side_bar/bar_button.h"
#include "screens/home_screen/side_page_panel.h"
#include "page_kit/settings/settings_page.h"
#include "screens/user_screen/choose_user_screen.h"
#include "screens/user_screen/parts/operator_list_model.h"
#include "support/stored_shop.h"
#include "support/qt_test_main.h"

namespace {

using namespace route_walk;

// Every way into a route that the catalogue names, tried by an operator
// whose user type denies it.
class WaysIn {
public:
    WaysIn(WalkShop& shop, QSize size) : shop_(shop), fixture_(shop.s.fixture), navigator_(openOver(shop, size)) {}

    app::Navigator& navigator() { return navigator_; }

    // The route opened as a button on another page opens it: a bare push.
    bool push(const QString& name) {
        bool opened = false;
        forEveryRoute([&](const auto& route) {
            if (route.name() == name) opened = navigator_.push(route, shop_.argumentOf(route));
        });
        return opened;
    }

    home::HomeScreen& home() {
        navigator_.replaceAll(home::kHomeRoute);
        QApplication::processEvents();
        return *qobject_cast<home::HomeScreen*>(navigator_.currentPage());
    }

    // The way in leaves the route closed and says "Access Denied"; the
    // dialog is closed again for the next way.
    void expectRefused(const QString& route, const std::function<void()>& way, const char* what) {
        if (QTest::currentTestFailed()) return;
        way();
        QApplication::processEvents();
        const QByteArray where = route.toUtf8() + ": " + what;
        QVERIFY2(fixture_.currentRoute() != route, where + " opened the page");
        QLabel* title = nullptr;
        QTRY_VERIFY2((title = fixture_.window().findChild<QLabel*>(QStringLiteral("accessDeniedTitle"))),
                     where + " said nothing");
        QCOMPARE(title->text(), QStringLiteral("Access Denied"));
        fixture_.window().findChild<QAbstractButton*>(QStringLiteral("accessDeniedBack"))->click();
        QTRY_VERIFY(!fixture_.window().findChild<QLabel*>(QStringLiteral("accessDeniedTitle")));
    }

private:
    WalkShop& shop_;
    ScreenFixture& fixture_;
    app::Navigator& navigator_;
};

}  // namespace

class RoleGateTest : public QObject {
    Q_OBJECT
private slots:
    void everyWayInAsksTheRoleCheck_data() {
        QTest::addColumn<QString>("route");
        // The routes of the catalogue; the four delete actions are no route.
        for (const app::Permission& permission : app::permissionCatalogue())
            if (!permission.id.starts_with("delete"))
                QTest::newRow(permission.id.c_str()) << QString::fromStdString(permission.id);
    }
    void everyWayInAsksTheRoleCheck() {
        QFETCH(QString, route);
        WalkShop shop;
        ScreenFixture& fixture = shop.s.fixture;
        WaysIn ways(shop, QSize(450, 800));
        app::Navigator& navigator = ways.navigator();
        fixture.signInDenied({route});

        ways.expectRefused(route, [&] { QVERIFY(!ways.push(route)); }, "a push from another page");
        if (route == settings::kShopInfoRoute.name()) {
            navigator.push(print::kPrintSettingsRoute, shop.argumentOf(print::kPrintSettingsRoute));
            auto* button = navigator.currentPage()->findChild<QAbstractButton*>(QStringLiteral("shopInfo"));
            QVERIFY(button);
            ways.expectRefused(route, [&] { button->click(); }, "the print settings' shop button");
        }

        home::HomeScreen& home = ways.home();
        for (std::size_t card = 0; card < home::kPageRoutes.size(); ++card)
            if (home::kPageRoutes[card].name() == route)
                ways.expectRefused(route, [&] { home.cards()->cardFor(static_cast<int>(card))->click(); }, "a home card");
        home.openSideBar();
        QApplication::processEvents();
        if (auto* entry = fixture.window().findChild<side_bar::BarButton*>(route))
            ways.expectRefused(route, [&] { entry->click(); }, "the side bar");
        if (route == backup::kBackupRoute.name()) {
            // The restore of a file handed on the command line, once the home page shows.
            new app::LaunchRestore(navigator, QStringLiteral("/nowhere/backup.tbrm"));
            ways.expectRefused(app::kLoadBackupRoute.name(), [&] { ways.home(); }, "the command line");
            QCOMPARE(fixture.currentRoute(), home::kHomeRoute.name());
        }

        // Back: a page opened while allowed closes once its way back is refused.
        fixture.users.setUser(std::nullopt);
        navigator.replaceAll(kWalkRoot);
        QVERIFY(ways.push(route));
        QVERIFY(navigator.push(kWalkRoot));
        fixture.signInDenied({route});
        ways.expectRefused(route, [&] { navigator.pop(); }, "back");
        QCOMPARE(navigator.depth(), 1);

        // A type that denies something else opens it.
        fixture.signInDenied({QStringLiteral("deleteBill")});
        QVERIFY(ways.push(route));
        QCOMPARE(fixture.currentRoute(), route);
    }

    // With operators stored and nobody signed in, no route of the catalogue opens.
    void nobodySignedInOverOperatorsIsRefusedEveryRoute() {
        WalkShop shop;
        WaysIn ways(shop, QSize(700, 800));
        shop.s.fixture.addOperator("op-1");
        for (const app::Permission& permission : app::permissionCatalogue()) {
            const QString route = QString::fromStdString(permission.id);
            if (permission.id.starts_with("delete")) {
                QVERIFY2(!app::userPermission(&shop.s.fixture.window(), shop.s.fixture.users, route, false),
                         permission.id.c_str());
                continue;
            }
            ways.expectRefused(route, [&] { QVERIFY(!ways.push(route)); }, "nobody signed in");
        }
    }

    // A sign-in without "remember" lasts the run: the pages that store the
    // shop record and read it back leave the operator signed in, and their
    // type's denials standing.
    void aSignInNotRememberedHoldsWhereverTheShopIsStored() {
        WalkShop shop;
        ScreenFixture& fixture = shop.s.fixture;
        WaysIn ways(shop, QSize(700, 800));
        app::Navigator& navigator = ways.navigator();
        model::Shop record = fixture.data().shop().current();
        record.userTypes = std::vector<dorv::Map>{dorv::Map{
            {"name", dorv::Value("فروشنده")}, {"routes", dorv::Value(dorv::StringList{"/analyticsScreen"})}}};
        stored_shop::put(record);
        fixture.addOperator("admin");
        model::User seller = ScreenFixture::anOperator("seller");
        seller.userType = "فروشنده";
        seller.password = "";
        fixture.userBox.put("seller", std::make_shared<const model::User>(seller));

        navigator.replaceAll(user::kChooseUserRoute);
        auto* login = qobject_cast<user::ChooseUserScreen*>(navigator.currentPage());
        QVERIFY(login);
        for (int row = 0; row < login->model()->rowCount(); ++row)
            if (login->model()->operatorAt(row)->userId == std::optional<std::string>("seller")) login->choose(row);
        login->setRemember(false);
        QVERIFY(login->loginWithPassword());
        QTRY_COMPARE(fixture.currentRoute(), home::kHomeRoute.name());

        const auto signedIn = [&] {
            const auto& active = fixture.users.values().activeUser;
            return active ? active->userId.value_or("") : std::string("nobody");
        };
        for (const app::Route<>& route : {settings::kSettingRoute, settings::kCurrencyRoute, settings::kShopInfoRoute}) {
            QVERIFY2(navigator.push(route), qPrintable(route.name()));
            auto* page = qobject_cast<settings_kit::SettingsPage*>(navigator.currentPage());
            QVERIFY(page && page->store());
            navigator.pop();
            QCOMPARE(signedIn(), std::string("seller"));
        }
        QVERIFY(navigator.push(backup::kBackupRoute));
        qobject_cast<settings_kit::SettingsPage*>(navigator.currentPage())->leave();
        QTRY_COMPARE(fixture.currentRoute(), home::kHomeRoute.name());
        QCOMPARE(signedIn(), std::string("seller"));
        QVERIFY(!stored_shop::get()->activeUser);  // the next start asks again
        ways.expectRefused(analytics::kAnalyticsRoute.name(), [&] { QVERIFY(!ways.push(analytics::kAnalyticsRoute.name())); },
                           "after the pages stored the shop");
    }

    // On a window wide enough for the home page's side panel, a denied list
    // stays under the panel's own message instead.
    void aWideHomeCoversADeniedList() {
        WalkShop shop;
        WaysIn ways(shop, QSize(1200, 800));
        shop.s.fixture.signInDenied({ware::kWareListRoute.name()});
        home::HomeScreen& home = ways.home();
        home.cards()->cardFor(2)->click();
        QTRY_VERIFY(home.isPanelShown());
        QVERIFY(home.sidePanel()->isCovered());
        QCOMPARE(shop.s.fixture.currentRoute(), home::kHomeRoute.name());
    }
};

TARVO_QTEST(RoleGateTest)
#include "role_gate_test.moc"
