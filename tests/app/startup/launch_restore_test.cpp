/*
 * Starts the app's wiring with a backup file path and follows the page on top through splash and
 * login to either the restore page or a refusal over home. Each data row stores an operator and a
 * shop user type of the same name, whose denied routes decide the outcome. Operator, shop and
 * documents root are set before the wiring is shown; the navigator is then found among the live
 * windows and polled by route name.
 */
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "app/paths/address.h"
#include "app/preferences/tutorial_preference.h"
#include "app/startup/app_wiring.h"
#include "dorv/dorv_impl.h"
#include "screens/home_screen/home_routes.h"
#include "screens/user_screen/choose_user_screen.h"
#include "screens/user_screen/user_routes.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "support/shared_store.h"

namespace {

// The window keeps ownership of the navigator; null means that no top-level window holds one.
app::Navigator* windowNavigator() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* navigator = window->findChild<app::Navigator*>()) return navigator;
    return nullptr;
}

// An empty name stands for no page, so polling between pages compares strings instead of
// dereferencing null.
QString shownRoute(const app::Navigator& navigator) {
    return navigator.currentPage() ? navigator.currentPage()->routeName() : QString();
}

}  // namespace

// `tarvo --data-dir D backup.tbrm` on a shop with operators: the splash and
// the login come first, and the restore page opens with the file only for
// an operator whose type may use the backup page.
class LaunchRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void aBackupFileWaitsForTheLogin_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("denied");
        QTest::addColumn<bool>("opens");
        // Denying a different route must not stop the restore page from opening.
        QTest::newRow("admin") << QStringLiteral("ادمین") << QStringList{QStringLiteral("/SettingScreen")} << true;
        QTest::newRow("no backup page") << QStringLiteral("فروشنده") << QStringList{QStringLiteral("backup-screen")}
                                        << false;
    }
    void aBackupFileWaitsForTheLogin() {
        QFETCH(QString, type);
        QFETCH(QStringList, denied);
        QFETCH(bool, opens);
        // Declared first and so destroyed last: the folder outlives the fixture and the wiring.
        QTemporaryDir documents;
        app::AppPaths::setDocumentsRoot(documents.path());
        app::TutorialPreference().write(true);  // the intro and the tour had their turn
        ScreenFixture fixture;
        model::User operator_ = ScreenFixture::anOperator("op");
        operator_.userType = type.toStdString();
        operator_.password = std::string();
        fixture.userBox.put("op", std::make_shared<const model::User>(operator_));
        dorv::StringList routes;
        for (const QString& id : denied) routes.push_back(id.toStdString());
        model::Shop shop;
        // The name repeats the operator's userType string, which ties the denied routes to that
        // operator.
        shop.userTypes = std::vector<dorv::Map>{dorv::Map{{"name", type.toStdString()}, {"routes", dorv::Value(routes)}}};
        shared_store::putShop(shop);

        // Just a path: the test writes no file there, so it covers which page opens, not the
        // reading of a backup.
        const QString file = documents.filePath(QStringLiteral("backup.tbrm"));
        app::AppWiring wiring(*qobject_cast<QApplication*>(QCoreApplication::instance()), dorv::Dorv(), fixture.data());
        wiring.show({}, file);
        app::Navigator* navigator = windowNavigator();
        QVERIFY(navigator);
        // Compared without waiting, so the splash has to be up by the time show returns.
        QCOMPARE(shownRoute(*navigator), app::kSplashRoute.name());
        QTRY_COMPARE_WITH_TIMEOUT(shownRoute(*navigator), user::kChooseUserRoute.name(), 10000);

        auto* login = qobject_cast<user::ChooseUserScreen*>(navigator->currentPage());
        login->choose(0);
        QVERIFY(login->loginWithPassword());
        if (!opens) {
            // Waiting for the title first ensures the refusal has happened before the route is
            // compared.
            QTRY_VERIFY(navigator->window()->findChild<QLabel*>(QStringLiteral("accessDeniedTitle")));
            QCOMPARE(shownRoute(*navigator), home::kHomeRoute.name());
            return;
        }
        QTRY_COMPARE(shownRoute(*navigator), app::kLoadBackupRoute.name());
        // Escape leaves it, as on every other page.
        QTest::keyClick(navigator->currentPage(), Qt::Key_Escape);
        QTRY_COMPARE(shownRoute(*navigator), home::kHomeRoute.name());
    }
};

TARVO_QTEST(LaunchRestoreTest)
#include "launch_restore_test.moc"
