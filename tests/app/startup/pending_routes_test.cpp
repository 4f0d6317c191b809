/*
 * Checks at compile time which arguments the typed routes accept, and at run time that a table
 * filled by registerPendingRoutes leads the listed names to a page. Each test builds its own
 * RouteTable and fills it before a Navigator or a lookup uses it, so no route carries over from
 * one test to the next. The locale is what the tests do share, so the one that switches it sets
 * Persian again.
 */
#include <QPushButton>
#include <QtTest>

#include "app/shell/navigator.h"
#include "app/shell/not_found_page.h"
#include "app/l10n/app_localizations.h"
#include "app/startup/family_table.h"
#include "screens/bill_screen/bill_routes.h"
#include "screens/home_screen/home_routes.h"
#include "screens/ledger_screen/ledger_routes.h"
#include "screens/photo_screen/photo_routes.h"
#include "screens/ware_screen/ware_routes.h"
#include "support/qt_test_main.h"
#include "support/route_checks.h"

using route_checks::PushableAlone;
using route_checks::PushableWith;

// The arguments the routes of families not built yet declare.
static_assert(PushableWith<decltype(ledger::kAddBookAccountRoute), std::shared_ptr<const model::Ledger>>,
              "a ledger alone opens the book-account editor on it");
static_assert(PushableWith<decltype(bill::kAddBillRoute), bill::BillEditorArgs>);
// The check above would still hold if the arguments were optional; this one makes a bare push fail
// to compile.
static_assert(!PushableAlone<decltype(bill::kAddBillRoute)>, "the bill editor is always given its arguments");
// The navigator tests below push kWareListRoute with no argument and rely on this.
static_assert(PushableAlone<decltype(ware::kAddWareRoute)> && PushableAlone<decltype(ware::kWareListRoute)>);
static_assert(!PushableWith<decltype(ware::kSortWareRoute), std::shared_ptr<const model::Ware>>);
static_assert(!PushableAlone<decltype(photo::kPhotoViewRoute)>);

class PendingRoutesTest : public QObject {
    Q_OBJECT
private slots:
    // Every route name the application knows, spelled as the pages that open
    // them will be asked for, leads to a page before its family is built.
    void everyRouteOfTheApplicationIsKnown_data() {
        QTest::addColumn<QString>("name");
        // The name doubles as the row's tag, so a failure tells which route is gone. Some names
        // start with a slash and some do not; both forms are looked up as they stand.
        for (const char* name :
             {"StartupSlider", "/splash-screen", "/homeScreen", "/NoteListScreen", "/SettingScreen", "/CurrencyScreen",
              "backup-screen", "load-backup-screen", "/addCustomerScreen", "/CustomerListScreen", "/AddBill",
              "/addWareScreen", "/AddPurchaseScreen", "/wareListScreen", "/sort-ware-screen", "/ChequeListScreen",
              "/billListScreen", "quick-add-screen", "/ShopInfoScreen", "/analyticsScreen", "/AddBookAccount",
              "/BookAccountScreen", "/notification-screen", "/bug-screen", "/storage-manage-screen",
              "/photo-view-screen", "/OtherExpensesScreen", "/add-user-screen", "/user-list-screen",
              "/choose-user-screen", "/user-types-screen", "/image-editor-screen"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyRouteOfTheApplicationIsKnown() {
        QFETCH(QString, name);
        app::RouteTable routes;
        app::registerPendingRoutes(routes);
        // constData points into this array, so the named variable keeps the bytes alive through
        // the check.
        const QByteArray latin1 = name.toLatin1();
        QVERIFY(routes.contains(app::RouteName(latin1.constData())));
    }

    // A page not built yet takes the argument its route declares, and shows
    // the honest page with the route's name.
    void aPageNotBuiltYetOpensTheHonestPage() {
        app::RouteTable routes;
        app::registerPendingRoutes(routes);
        app::Navigator navigator(routes);
        // The braces build the argument type the route declares; only type is set, so the other
        // members keep their defaults.
        navigator.push(bill::kAddBillRoute, {.type = QStringLiteral("sale")});
        // qobject_cast gives null for a page of another class, so this checks the kind of page and
        // not just that one opened.
        QVERIFY(qobject_cast<app::NotBuiltPage*>(navigator.currentPage()));
        QCOMPARE(navigator.currentPage()->routeName(), bill::kAddBillRoute.name());
        navigator.push(ware::kWareListRoute);
        QCOMPARE(navigator.currentPage()->routeName(), ware::kWareListRoute.name());
        QCOMPARE(navigator.depth(), 2);
    }

    // The honest page speaks the language of the run, follows a switch, and
    // Escape leads back as its button does.
    void thePageNotBuiltYetSpeaksTheLanguageAndClosesWithEscape() {
        app::RouteTable routes;
        app::registerPendingRoutes(routes);
        app::Navigator navigator(routes);
        // Pushed first so that Escape has a page to go back to: depth 2 becomes 1.
        navigator.push(ware::kWareListRoute);
        navigator.push(bill::kAddBillRoute, {.type = QStringLiteral("sale")});
        auto* page = qobject_cast<app::NotBuiltPage*>(navigator.currentPage());
        QVERIFY(page);
        QCOMPARE(page->text(), QString("این بخش هنوز ساخته نشده است."));
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        // The new text comes with a later rebuild, so the next check polls while events run
        // instead of comparing at once.
        page->scheduleRebuild();
        QTRY_COMPARE(page->text(), QString("This part is not built yet."));
        QCOMPARE(page->findChild<QPushButton*>("back")->text(), QString("Back"));
        // The first text check in this test expects Persian without setting it, so the locale must
        // not stay English.
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));

        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(navigator.depth(), 1);
        QCOMPARE(navigator.currentPage()->routeName(), ware::kWareListRoute.name());
    }

    void aFamilyThatRegisteredFirstKeepsItsRoute() {
        app::RouteTable routes;
        // Added before the pending routes, whose registration must skip a name already taken. The
        // page's own name differs from the route's, which shows whose factory ran.
        routes.add(home::kHomeRoute, [] { return std::make_unique<app::Page>(QStringLiteral("the real home")); });
        app::registerPendingRoutes(routes);
        QCOMPARE(routes.build(home::kHomeRoute)->routeName(), QString("the real home"));
    }
};

TARVO_QTEST(PendingRoutesTest)
#include "pending_routes_test.moc"
