/*
 * Opens the drawer of the home page and checks its entries, the role check behind them, the notice
 * badges, the shop name and avatar, its place in both reading directions, and the ways it closes.
 * The tests build a ScreenFixture, open the home page on it, and go through openSideBar, which
 * returns the panel for lookups and clicks. Entries are found by route, which serves as their
 * object name. Locale and layout direction belong to the whole process, so a test that changes one
 * sets Persian or right to left again at its end.
 */
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "../home_page.h"
#include "app/l10n/app_localizations.h"
#include "common/widgets/modal_card.h"
#include "common/widgets/over_cage.h"
#include "common/widgets/overlay_host.h"
#include "screens/home_screen/side_bar/avatar_holder.h"
#include "screens/home_screen/side_bar/bar_button.h"
#include "common/widgets/elided_label.h"
#include "common/widgets/controls/round_icon_button.h"
#include "screens/home_screen/side_bar/side_bar_drawer.h"
#include "screens/home_screen/side_bar/side_bar_panel.h"
#include "screens/home_screen/coach_mark.h"
#include "screens/home_screen/home_top_bar.h"
#include "support/qt_test_main.h"

using side_bar::SideBarPanel;

namespace {

// Goes by the object name of the title label, which tells the refusal from other dialogs in either
// language.
bool accessDeniedShown(const QWidget& window) { return window.findChild<QLabel*>("accessDeniedTitle") != nullptr; }

// Opens first and only then asks for the panel, so the result belongs to the opened drawer. The
// reference points into the page and must not be used after the fixture is gone.
SideBarPanel& openSideBar(home::HomeScreen& page) {
    page.openSideBar();
    return *page.drawer()->panel();
}

// Gives null for a route that has no entry, so callers must pass one that the panel holds.
side_bar::BarButton* entry(const SideBarPanel& panel, const QString& route) {
    return panel.findChild<side_bar::BarButton*>(route);
}

void closeDialogs(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        QApplication::processEvents();
    }
}

}  // namespace

class SideBarTest : public QObject {
    Q_OBJECT

private slots:
    void entriesInBothLanguages_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran)
                                 << QStringList{"پشتیبان\u200cگیری و اشتراک\u200cگذاری", "جزئیات فروشگاه", "کاربران",
                                                "اطلاعیه\u200cها", "تنظیمات"};
        QTest::newRow("English") << QLocale(QLocale::English)
                                 << QStringList{"Backup and share", "Shop Detail", "Users", "Notifications",
                                                "Settings"};
    }
    void entriesInBothLanguages() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, titles);
        // Set before the page is opened, so the entries are built with these texts and need no
        // rebuild.
        app::AppLocalizations::setLocale(locale);
        ScreenFixture store;
        SideBarPanel& panel = openSideBar(openHome(store, 700));
        QStringList shown, icons;
        // The texts and icons are gathered in order and compared as whole lists, which checks
        // their number and order too.
        for (const auto* entry : panel.entries()) {
            shown << entry->text();
            icons << entry->iconName();
        }
        QCOMPARE(shown, titles);
        QCOMPARE(icons, QStringList({"backup", "storefront", "people", "notifications_active", "settings"}));
        // The entry for the users, at index 2, has a smaller icon than the first one.
        QCOMPARE(panel.entries()[2]->iconSize(), 17);
        QCOMPARE(panel.entries()[0]->iconSize(), 24);
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    }

    void entriesAskTheRoleCheckButTheNoticesOpenDirectly_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("checked");
        QTest::newRow("backup") << "backup-screen" << true;
        QTest::newRow("shop") << "/ShopInfoScreen" << true;
        QTest::newRow("operators") << "/user-list-screen" << true;
        QTest::newRow("settings") << "/SettingScreen" << true;
        QTest::newRow("notices") << "/notification-screen" << false;
    }
    void entriesAskTheRoleCheckButTheNoticesOpenDirectly() {
        QFETCH(QString, route);
        QFETCH(bool, checked);
        {  // allowed: the page opens
            ScreenFixture store;
            entry(openSideBar(openHome(store, 700)), route)->click();
            QCOMPARE(store.currentRoute(), route);
        }
        {  // refused: the dialog, and nothing opens, but for the notices
            ScreenFixture store;
            store.signInDenied({route});
            entry(openSideBar(openHome(store, 700)), route)->click();
            QCOMPARE(accessDeniedShown(store.window()), checked);
            // Depth 1 is the home page alone, and 2 is the home page with the opened page over it.
            // The notices reach 2 even for an operator who is refused their route.
            QCOMPARE(store.navigator().depth(), checked ? 1 : 2);
            closeDialogs(store.window());
        }
    }

    void theBellOpensTheNoticesDirectly() {
        ScreenFixture store;
        store.signInDenied({"/notification-screen"});
        SideBarPanel& panel = openSideBar(openHome(store, 700));
        panel.noticesButton()->click();
        QCOMPARE(store.currentRoute(), QString("/notification-screen"));
        QVERIFY(!accessDeniedShown(store.window()));
    }

    void badgesOnlyWithAnUnseenNotice_data() {
        QTest::addColumn<QList<bool>>("seen");
        QTest::addColumn<bool>("badge");
        QTest::newRow("no notices") << QList<bool>{} << false;
        QTest::newRow("all seen") << QList<bool>{true, true} << false;
        QTest::newRow("one unseen") << QList<bool>{true, false} << true;
    }
    void badgesOnlyWithAnUnseenNotice() {
        QFETCH(QList<bool>, seen);
        QFETCH(bool, badge);
        ScreenFixture store;
        // Numbers the notices so that their names differ. The row {true, false} gives a seen n0
        // and an unseen n1, and that single one is enough for the badge.
        for (int i = 0; i < seen.size(); ++i) store.addNotice("n" + std::to_string(i), seen[i]);
        SideBarPanel& panel = openSideBar(openHome(store, 700));
        QCOMPARE(panel.noticesBadge()->hasBadge(), badge);
        QCOMPARE(entry(panel, "/notification-screen")->hasBadge(), badge);
        // An entry that has nothing to do with notices must stay without a badge in every row.
        QVERIFY(!entry(panel, "/SettingScreen")->hasBadge());
    }

    void aLongShopNameIsCutOnOneLine() {
        ScreenFixture store;
        const QString name = "فروشگاه بزرگ لوازم خانگی و صوتی و تصویری برادران نیک\u200cنام شعبه مرکزی";
        store.signInDenied({}, name);
        SideBarPanel& panel = openSideBar(openHome(store, 700));
        widgets::ElidedLabel* label = panel.shopName();
        QCOMPARE(label->fullText(), name);
        QVERIFY(label->isElided());
        // The label shows a shortened text while fullText() keeps the whole name; 0x2026 is the
        // single ellipsis character.
        QVERIFY(label->text().endsWith(QChar(0x2026)));

        store.signInDenied({}, "نیک");
        // The version itself does not matter here; the change is what makes the open drawer read
        // the shorter name.
        store.users.setAppVersion("2");  // the holder reports a change
        QTRY_COMPARE(label->text(), QString("نیک"));  // the open drawer follows it
    }

    void theDrawerSitsAtTheTopOfTheReadingSide_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right to left") << Qt::RightToLeft;
        QTest::newRow("left to right") << Qt::LeftToRight;
    }
    void theDrawerSitsAtTheTopOfTheReadingSide() {
        QFETCH(Qt::LayoutDirection, direction);
        QApplication::setLayoutDirection(direction);
        ScreenFixture store;
        home::HomeScreen& page = openHome(store, 1200);
        SideBarPanel& panel = openSideBar(page);
        const QRect placed(panel.mapTo(&page, QPoint()), panel.size());
        QCOMPARE(placed.top(), 0);
        QCOMPARE(placed.size(), QSize(250, 700));
        const bool rtl = direction == Qt::RightToLeft;
        // QRect::right() is left + width - 1. A panel 250 wide at the left edge ends at 249, and
        // one at the right edge of a page 1200 wide ends at 1199.
        QCOMPARE(placed.right(), rtl ? page.width() - 1 : 249);
        // Round toward the page, square at the window's edge.
        const QPainterPath outline = panel.outline();
        // A point one pixel in from a corner is outside the outline when the corner is round and
        // inside it when square. Right to left, the panel stands at the right edge, so its corners
        // at x = 1 are round and those at x = 248 are square.
        QCOMPARE(outline.contains(QPointF(1, 1)), !rtl);
        QCOMPARE(outline.contains(QPointF(1, 698)), !rtl);
        QCOMPARE(outline.contains(QPointF(248, 1)), rtl);
        QCOMPARE(outline.contains(QPointF(248, 698)), rtl);
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void theDrawerScrollsInALowWindowAndCloses() {
        ScreenFixture store;
        home::HomeScreen& page = openHome(store, 700, homeSetup(store), 600);
        SideBarPanel& panel = openSideBar(page);
        auto* area = page.drawer()->findChild<QScrollArea*>();
        // The scroll area takes the window's 600 while the panel keeps its 700, which leaves 100
        // to scroll.
        QCOMPARE(area->height(), 600);
        QCOMPARE(panel.height(), 700);

        // Tries three ways out, the back button, Escape and a tap beside the panel, opening the
        // drawer again before each.
        panel.backButton()->click();
        QVERIFY(!page.drawer()->isOpen());
        openSideBar(page);
        QTest::keyClick(page.drawer(), Qt::Key_Escape);
        QVERIFY(!page.drawer()->isOpen());
        openSideBar(page);
        // Right to left, the panel covers x from 450 to 699 in this window 700 wide, so x = 20 is
        // beside it.
        QTest::mouseClick(page.drawer(), Qt::LeftButton, {}, QPoint(20, 300));  // on the scrim
        QVERIFY(!page.drawer()->isOpen());
    }

    // Taps and keys reach the window as the platform delivers them, so the
    // widget under the pointer is found as for a user's tap.
    void theMenuOpensAtTheFirstTapAfterEscape_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("Escape on the bare page") << "bare";
        QTest::newRow("Escape closing the drawer") << "drawer";
        QTest::newRow("Escape ending the tour") << "tour";
    }
    void theMenuOpensAtTheFirstTapAfterEscape() {
        QFETCH(QString, before);
        ScreenFixture store;
        // Written before the page is opened, since false is what makes the page start its tour.
        if (before == "tour") store.preference().write(false);
        home::HomeScreen& page = openHome(store, 700);
        store.window().activateWindow();
        QWindow* window = store.window().windowHandle();
        QWidget* menu = page.topBar()->menuButton();
        // Worked out once in the window's coordinates and used for both taps, so the second lands
        // where the first did, whatever lies over the button.
        const QPoint menuAt = menu->mapTo(&store.window(), menu->rect().center());
        if (before == "tour") QTRY_VERIFY(page.coachMark().overlay());
        if (before == "drawer") {
            QTest::mouseClick(window, Qt::LeftButton, {}, menuAt);
            QVERIFY(page.drawer()->isOpen());
        }
        QTest::keyClick(window, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!page.drawer()->isOpen());
        QTRY_VERIFY(!page.coachMark().overlay());
        // One tap has to be enough: a leftover overlay above the button would take it, and the
        // drawer would stay closed.
        QTest::mouseClick(window, Qt::LeftButton, {}, menuAt);
        QVERIFY(page.drawer()->isOpen());
    }

    void theKeyboardStaysInsideTheOpenDrawer() {
        ScreenFixture store;
        home::HomeScreen& page = openHome(store, 700);
        store.window().activateWindow();
        SideBarPanel& panel = openSideBar(page);
        for (int i = 0; i < 20; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // The drawer itself may hold the focus too, and isAncestorOf() does not count a widget
            // as its own ancestor, so it is named separately.
            QVERIFY2(focused == page.drawer() || page.drawer()->isAncestorOf(focused), "focus left the drawer");
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // At the end the drawer alone is not enough: Tab must have brought the focus to something
        // within the panel.
        QVERIFY(panel.isAncestorOf(QApplication::focusWidget()));
    }

    void theAvatarShowsTheLogoOrTheBrandPicture() {
        // Declared before the fixture and so destroyed after it, which keeps the logo file in
        // place for as long as the page exists.
        QTemporaryDir folder;
        const QString logo = folder.filePath("logo.png");
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));

        ScreenFixture store;
        home::HomeScreen& page = openHome(store, 700);
        QVERIFY(!openSideBar(page).avatar()->showsLogo());
        page.drawer()->closeDrawer();

        model::Shop shop;
        shop.logoPath = logo.toStdString();
        store.users.getData(shop);  // as the shop details page does before it stores the record
        QVERIFY(openSideBar(page).avatar()->showsLogo());
        page.drawer()->closeDrawer();

        // The path is set but no file is there, so the avatar has to go by whether the picture
        // loads and not by whether a path is given.
        shop.logoPath = folder.filePath("gone.png").toStdString();
        store.users.getData(shop);
        QVERIFY(!openSideBar(page).avatar()->showsLogo());  // an unreadable file: the brand picture
    }
};

// As the test class is declared in this .cpp file, its moc output is included after this line.
TARVO_QTEST(SideBarTest)
#include "side_bar_test.moc"
