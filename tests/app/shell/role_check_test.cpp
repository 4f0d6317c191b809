/*
 * Stores a shop whose one user type lists "/bug-screen", signs in an operator of that type, and
 * checks how navigation and the access dialog respond. The list works as a deny list: the listed
 * route is refused, while an unlisted one such as "/SettingScreen" is allowed. The shop settings
 * are prepared once and read through a user provider, which the route checks consult. A second
 * test opens the dialog directly, without a user, to check its texts and direction in each
 * language.
 */
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/provider/user_provider.h"
#include "app/shell/role_check.h"
#include "common/widgets/custom_dialog.h"
#include "dorv/dorv_impl.h"
#include "model/record_adapters.h"
#include "services/box_names.h"
#include "support/shared_store.h"
#include "support/qt_test_main.h"

using namespace app;

namespace {

model::User operatorOfType(const std::string& type) {
    model::User u;
    u.name = "op";
    u.userType = type;
    u.userId = "op-1";
    u.createDate = model::now();
    return u;
}

}  // namespace

class RoleCheckTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed before the temporary folder is removed. Providers
    // get it as a raw pointer and must not outlive it.
    std::unique_ptr<services::ShopSettings> shop_;

private slots:
    void initTestCase() {
        model::registerRecordAdapters(dorv::Dorv());
        auto shops = dorv::Dorv().openBox<model::Shop>(services::box_names::kShop, dir_.path().toStdString());
        model::Shop shop;
        dorv::List routes{dorv::Value("/bug-screen")};
        // The type name must match the one given to operatorOfType below, since the refusal
        // depends on the signed-in user having this type.
        shop.userTypes = std::vector<dorv::Map>{dorv::Map{{"name", "فروشنده"}, {"routes", dorv::Value(routes)}}};
        shared_store::putShop(shop);
        shop_ = std::make_unique<services::ShopSettings>(services::Boxes(dorv::Dorv()).box(services::kShopBox));
    }

    void refusedRouteShowsTheDialogAndOpensNothing() {
        constexpr Route<> kBugs{"/bug-screen"};
        constexpr Route<> kHome{"/home"};
        constexpr Route<> kSettings{"/SettingScreen"};
        RouteTable routes;
        // kSettings gets no page because it is only passed by name to userPermission and never
        // opened.
        for (const Route<>& route : {kBugs, kHome})
            routes.add(route, [route] { return std::make_unique<Page>(route.name()); });
        QWidget window;
        window.resize(700, 800);
        Navigator nav(routes, &window);
        nav.resize(700, 800);
        window.show();
        nav.push(kHome);
        UserProvider users(shop_.get());
        model::Shop signedIn;
        signedIn.activeUser = operatorOfType("فروشنده");
        users.restoreSignIn(signedIn);

        // With the check on, the push is refused, so the depth stays at 1, the home page alone.
        QVERIFY(!goTo(nav, users, kBugs, true));
        QCOMPARE(nav.depth(), 1);
        auto* title = window.findChild<QLabel*>("accessDeniedTitle");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("Access Denied"));
        QCOMPARE(window.findChild<QLabel*>("accessDeniedText")->text(),
                 QString::fromUtf8("شما اجازه دسترسی به این بخش را ندارید."));
        auto* back = window.findChild<QPushButton*>("accessDeniedBack");
        QCOMPARE(back->text(), QString::fromUtf8("برگشت"));
        back->click();
        // Polls while events run, as the dialog need not be gone when click() returns.
        QTRY_VERIFY(window.findChild<QLabel*>("accessDeniedTitle") == nullptr);

        QVERIFY(goTo(nav, users, kBugs, false));  // without auth the page opens
        QCOMPARE(nav.depth(), 2);
        // The last argument silences only the dialog; the answer is still a refusal.
        QVERIFY(!userPermission(&window, users, kBugs.name(), false));
        QVERIFY(window.findChild<QLabel*>("accessDeniedTitle") == nullptr);  // asked not to show
        QVERIFY(userPermission(&window, users, kSettings.name()));
    }

    // English pages get the English texts; the Persian ones stay as they are, right to left.
    void theDialogSpeaksThePagesLanguage() {
        struct Case {
            const char* code;
            QString text;
            QString back;
            Qt::LayoutDirection direction;
        };
        const std::vector<Case> cases{
            {"en", "You are not allowed to open this part.", "Back", Qt::LeftToRight},
            {"fa", QString::fromUtf8("شما اجازه دسترسی به این بخش را ندارید."), QString::fromUtf8("برگشت"),
             Qt::RightToLeft},
        };
        for (const Case& c : cases) {
            QVERIFY(LanguageSwitch::apply(c.code));
            // A new window for each case keeps findChild from returning the previous language's
            // dialog.
            QWidget window;
            window.resize(700, 800);
            window.show();
            showAccessDenied(&window);
            QLabel* text = nullptr;
            // The macro evaluates the assignment again on each poll, so text ends up holding the
            // label once it appears.
            QTRY_VERIFY((text = window.findChild<QLabel*>("accessDeniedText")));
            QCOMPARE(text->text(), c.text);
            QCOMPARE(text->layoutDirection(), c.direction);
            QCOMPARE(window.findChild<QLabel*>("accessDeniedTitle")->text(), QString("Access Denied"));
            QCOMPARE(window.findChild<QPushButton*>("accessDeniedBack")->text(), c.back);
        }
    }
};

TARVO_QTEST(RoleCheckTest)
#include "role_check_test.moc"
