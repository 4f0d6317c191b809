/*
 * Drives the home page through its real widgets and checks what an operator sees: where the side
 * panel shows, what a tap on a card does, when the guided tour runs, and how the texts follow the
 * language. A typical test builds a ScreenFixture, opens the page on it with openHome at a chosen
 * width, acts by clicks, keys or resizes, and reads back the page, the navigator or the stored
 * preference. The width decides the outcome of a tap: a wide window swaps the list in the panel, a
 * narrow one pushes a page. The locale is shared by the whole process, so the test that changes it
 * sets Persian again.
 */
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/empty_holder.h"
#include "common/widgets/overlay_host.h"
#include "app/startup/family_table.h"
#include "home_page.h"
#include "screens/home_screen/active_user_panel.h"
#include "screens/home_screen/card_button.h"
#include "screens/home_screen/small_card_button.h"
#include "screens/home_screen/coach_mark.h"
#include "page_kit/controls/guide_button.h"
#include "screens/home_screen/home_cards.h"
#include "screens/home_screen/home_pages.h"
#include "screens/home_screen/home_top_bar.h"
#include "screens/home_screen/side_page_panel.h"
#include "screens/home_screen/tour_overlay.h"
#include "screens/settings_screen/settings_routes.h"
#include "common/widgets/controls/round_icon_button.h"
#include "support/stored_shop.h"
#include "support/half_space.h"
#include "support/qt_test_main.h"

using home::HomeScreen;

namespace {

// Finds the refusal dialog by the object name of its title label, so the language does not matter.
// findChild also matches hidden children, so a dialog counts as shown for as long as its label
// exists.
bool accessDeniedShown(const QWidget& window) { return window.findChild<QLabel*>("accessDeniedTitle") != nullptr; }

// Dismisses from the top down until topModal() returns null. Events run after each dismissal, so
// the work it posts is done before the next look at the stack.
void closeDialogs(QWidget& window) {
    while (auto* card = widgets::OverlayHost::of(&window)->topModal()) {
        card->dismiss();
        QApplication::processEvents();
    }
}

}  // namespace

// Qt Test runs each private slot as a test. A slot with the _data suffix fills a table, and the
// slot of the same name without it runs once per row.
class HomeScreenTest : public QObject {
    Q_OBJECT

private slots:
    // One rule at every width: the panel shows only where it has room for a
    // list page beside the cards, never as a strip (500 wide left it 100 px).
    void panelShowsWhereItHasRoom_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("panel");
        QTest::newRow("499 narrow") << 499 << false;
        QTest::newRow("500 no room") << 500 << false;
        QTest::newRow("700 no room") << 700 << false;
        // These rows pin the switch only to somewhere above 700 and up to 1000; the exact width is
        // not tested here.
        QTest::newRow("1000 wide") << 1000 << true;
        QTest::newRow("1200 wide") << 1200 << true;
    }
    void panelShowsWhereItHasRoom() {
        QFETCH(int, width);
        QFETCH(bool, panel);
        ScreenFixture store;
        HomeScreen& page = openHome(store, width);
        QCOMPARE(page.isPanelShown(), panel);
        if (!panel) return;
        // With at least 500 for the panel, the card column gets at most 500 on the 1000 row.
        QVERIFY2(page.sidePanel()->width() >= 500, qPrintable(QString::number(page.sidePanel()->width())));
        // The panel starts on the book accounts, built by the route table:
        // the list is not built yet, so it is the honest "not built" page.
        QCOMPARE(page.sidePanel()->route(), QString("/BookAccountScreen"));
        // A failed QVERIFY returns from the slot, so a null page is reported here and not
        // dereferenced on the next line.
        QVERIFY(page.sidePanel()->page());
        QCOMPARE(page.sidePanel()->page()->routeName(), QString("/BookAccountScreen"));
        QVERIFY(!page.sidePanel()->isCovered());
    }

    // Beside the panel the cards keep a column of their own: whole and readable at every width.
    void theCardColumnStaysWholeBesideThePanel_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("500 narrow") << 500;
        QTest::newRow("640 medium") << 640;
        QTest::newRow("999 medium") << 999;
        QTest::newRow("1000 with the panel") << 1000;
    }
    void theCardColumnStaysWholeBesideThePanel() {
        QFETCH(int, width);
        ScreenFixture store;
        HomeScreen& page = openHome(store, width);
        // Lets pending layout work finish, so the widths read below are the settled ones.
        QApplication::processEvents();
        home::HomeCards* cards = page.cards();
        QVERIFY2(cards->width() >= home::HomeCards::kMinimumColumn, qPrintable(QString::number(cards->width())));
        // The small cards fit their row: nothing hides behind a scroll bar.
        auto* smallRow = cards->findChild<QScrollArea*>();
        QVERIFY(smallRow);
        // The maximum is the part of the content that does not fit: a row of 520 in a view of 500
        // gives 20, a row that fits gives 0.
        QCOMPARE(smallRow->horizontalScrollBar()->maximum(), 0);
        // geometry() is relative to a button's direct parent and rect() to the cards widget, so
        // the two can be compared only for buttons placed directly on it.
        for (auto* card : cards->findChildren<home::CardButton*>())
            QVERIFY(cards->rect().contains(card->geometry()));
        if (page.isPanelShown()) QVERIFY(page.sidePanel()->width() > 0);
    }

    // Goes down and up again on one page, so both the hiding and the showing come from a resize
    // and not from how the page was built. QTRY_VERIFY polls because a resize can take effect with
    // later events.
    void panelFollowsTheWindowAsItIsResized() {
        ScreenFixture store;
        HomeScreen& page = openHome(store, 1200);
        QVERIFY(page.isPanelShown());
        store.window().resize(700, 800);
        QTRY_VERIFY(!page.isPanelShown());
        store.window().resize(1000, 800);
        QTRY_VERIFY(page.isPanelShown());
    }

    // With the panel on show a tap changes the panel's list in place. A refusal therefore covers
    // that list, and the navigator stays at depth 1. The card indexes are those of
    // home::kPageRoutes.
    void wideTapsChooseTheListAndCoverARefusedOneWithoutADialog() {
        ScreenFixture store;
        // Signs in an operator who is refused the listed routes. A route left out stays allowed,
        // which the tap on the wares below relies on.
        store.signInDenied({"/billListScreen", "/analyticsScreen"});
        HomeScreen& page = openHome(store, 1200);
        QVERIFY(!page.sidePanel()->isCovered());

        page.cards()->cardFor(1)->click();  // bills: refused
        QCOMPARE(page.selectedIndex(), 1);
        QCOMPARE(page.sidePanel()->route(), QString("/billListScreen"));
        QVERIFY(page.sidePanel()->isCovered());
        // The holder is looked up under the cover, so finding it shows that the warning lies over
        // the list and not in a dialog of the window.
        auto* holder = page.sidePanel()->cover()->findChild<widgets::EmptyHolder*>("deniedHolder");
        QVERIFY(holder);
        QCOMPARE(holder->accessibleName(), QString("شما اجازه دسترسی به این بخش را ندارید"));
        QVERIFY(!accessDeniedShown(store.window()));
        QCOMPARE(store.navigator().depth(), 1);  // nothing opened as a page

        page.cards()->cardFor(2)->click();  // wares: allowed
        QCOMPARE(page.sidePanel()->route(), QString("/wareListScreen"));
        QVERIFY(!page.sidePanel()->isCovered());
        QVERIFY(page.sidePanel()->page()->isEnabled());

        page.cards()->cardFor(5)->click();  // the analytics small card: refused
        QVERIFY(page.sidePanel()->isCovered());
        QVERIFY(!accessDeniedShown(store.window()));

        // Another operator: the chosen list is checked again.
        store.users.setUser(std::nullopt);
        // The analytics card is still the chosen one. With nobody signed in its refusal no longer
        // holds, and the cover has to go without another tap.
        QTRY_VERIFY(!page.sidePanel()->isCovered());
    }

    // A tap on a wide window answers where the list shows: the card is marked
    // and the panel carries its title; a narrow window marks nothing.
    void theChosenCardIsMarkedAndTitlesThePanel() {
        ScreenFixture store;
        HomeScreen& page = openHome(store, 1200);
        // Gathers the indexes of all marked cards instead of asking one card, so an old mark left
        // behind fails the comparison too.
        const auto chosen = [&page] {
            QList<int> marked;
            for (int index = 0; index < int(home::kPageRoutes.size()); ++index)
                if (page.cards()->cardFor(index)->isChosen()) marked << index;
            return marked;
        };
        // Nothing was tapped yet: the first card is marked from the start, in step with the list
        // the panel starts on.
        QCOMPARE(chosen(), QList<int>{0});
        QCOMPARE(page.sidePanel()->title()->text(), QString("دفتر حساب"));

        page.cards()->cardFor(3)->click();
        QCOMPARE(chosen(), QList<int>{3});
        QCOMPARE(page.sidePanel()->title()->text(), QString("مشتری\u200Cها"));
        // The list sits under its title, not behind it.
        QVERIFY(page.sidePanel()->page()->geometry().top() >= page.sidePanel()->title()->geometry().bottom());

        page.cards()->cardFor(4)->click();  // a small card
        QCOMPARE(chosen(), QList<int>{4});
        QCOMPARE(page.sidePanel()->title()->text(), QString("چک\u200Cها"));

        store.window().resize(499, 800);
        QTRY_VERIFY(!page.isPanelShown());
        QVERIFY(chosen().isEmpty());
    }

    // The first Tab lands on the first control and draws its mark; no Tab
    // stop is a frame that draws none.
    void theFirstTabShowsWhereTheFocusIs_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 450;
        QTest::newRow("wide") << 1200;
    }
    void theFirstTabShowsWhereTheFocusIs() {
        QFETCH(int, width);
        ScreenFixture store;
        HomeScreen& page = openHome(store, width);
        store.window().activateWindow();
        // Qt gives the keyboard focus only within the active window. Without this wait
        // focusWidget() could be null, and the key clicks would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&store.window()));
        auto* menu = page.topBar()->menuButton();
        QVERIFY(!menu->hasFocus());  // nothing shows a focus it was never given
        // Keys go to whichever widget holds the focus at that moment, as they would from a
        // keyboard, so the target is asked for anew at each step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu);
        QVERIFY(menu->showsFocusRing());
        // Each of the next twelve stops must be a button. A scroll area or a plain frame in the
        // chain fails, and its class name is printed.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(qobject_cast<QAbstractButton*>(focused), focused->metaObject()->className());
        }
    }

    // Dark text right behind the warning does not smudge it: the warning has a card of its own.
    void theWarningStandsClearOfTheBlurredList() {
        ScreenFixture store;
        store.signInDenied({"/BookAccountScreen"});
        HomeScreen& page = openHome(store, 1200);
        home::SidePagePanel* panel = page.sidePanel();
        QVERIFY(panel->isCovered());
        // A black child over the whole page is the darkest list there can be, so whatever shines
        // through the card darkens the pixels sampled below.
        auto* ink = new QWidget(panel->page());
        ink->setAutoFillBackground(true);
        QPalette black = ink->palette();
        black.setColor(QPalette::Window, Qt::black);
        ink->setPalette(black);
        ink->setGeometry(QRect(QPoint(0, 0), panel->page()->size()));
        ink->show();
        // Asks the cover to paint again now that the list beneath it has changed; the events then
        // run so that this happens before the grab.
        panel->cover()->update();
        QApplication::processEvents();
        auto* card = panel->cover()->findChild<QWidget*>("deniedCard");
        QVERIFY(card);
        // Lightness runs from 0 for black to 255 for white. On a white card, 12 percent of the
        // black shining through gives about 224, which already fails the limit of 225.
        const QImage shot = panel->grab().toImage();
        const QRect inPanel(card->mapTo(panel, QPoint(0, 0)), card->size());
        // Inside the card's rounded corners, beside the warning: nearly white.
        for (const QPoint& at : {inPanel.topLeft() + QPoint(12, 12), inPanel.bottomRight() - QPoint(12, 12)})
            QVERIFY2(shot.pixelColor(at).lightness() > 225, qPrintable(shot.pixelColor(at).name()));
    }

    // Tries the covered list from two sides: a field in it asks for the focus directly, and Tab
    // walks past it. Both rest on the page being disabled, since Qt gives no focus to a disabled
    // widget or to its children.
    void aCoveredListTakesNoKeyboardFocus() {
        ScreenFixture store;
        store.signInDenied({"/BookAccountScreen"});
        HomeScreen& page = openHome(store, 1200);
        QVERIFY(page.sidePanel()->isCovered());
        app::Page* list = page.sidePanel()->page();
        QVERIFY(!list->isEnabled());
        // A field of the list, as the real lists have.
        auto* field = new QLineEdit(list);
        // A child added to a visible parent stays hidden until it is shown. A hidden field takes
        // no focus either, so without this line the check would pass for the wrong reason.
        field->show();
        field->setFocus();
        QVERIFY(!field->hasFocus());

        // Tab all the way round the window: the focus never enters the list.
        store.window().activateWindow();
        page.topBar()->menuButton()->setFocus();
        QSet<QWidget*> visited;
        for (int i = 0; i < 40; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // isAncestorOf() is false for the widget itself, so the list page is compared
            // separately.
            QVERIFY2(!list->isAncestorOf(focused) && focused != list, "Tab reached the covered list");
            visited.insert(focused);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // Guards against a walk stuck on one widget, which would also stay out of the list and
        // pass the loop.
        QVERIFY(visited.contains(page.cards()->cardFor(0)));  // the cards are reached

        page.cards()->cardFor(2)->click();  // an allowed list takes the keyboard again
        // page() is asked for again because choosing another list can put another page in the
        // panel; the earlier pointer is not used after the tap.
        QVERIFY(page.sidePanel()->page()->isEnabled());
        auto* allowedField = new QLineEdit(page.sidePanel()->page());
        allowedField->show();
        allowedField->setFocus();
        QVERIFY(allowedField->hasFocus());
    }

    // Makes one row for each entry of kPageRoutes, named after its route, so a card added to that
    // table is tested without a change here.
    void narrowTapsOpenTheListWithTheRoleCheck_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(home::kPageRoutes.size()); ++index)
            QTest::newRow(home::kPageRoutes[index].latin1()) << index;
    }
    // At 499 there is no panel, so an allowed tap pushes a page and the depth goes from 1 to 2,
    // while a refused one shows the dialog and leaves it at 1. The blocks end the first fixture
    // before the second is built.
    void narrowTapsOpenTheListWithTheRoleCheck() {
        QFETCH(int, index);
        const QString route = home::kPageRoutes[index].name();
        {
            ScreenFixture store;
            HomeScreen& page = openHome(store, 499);
            page.cards()->cardFor(index)->click();
            QCOMPARE(store.navigator().depth(), 2);
            QCOMPARE(store.currentRoute(), route);
        }
        {
            ScreenFixture store;
            store.signInDenied({route});
            HomeScreen& page = openHome(store, 499);
            page.cards()->cardFor(index)->click();
            QVERIFY(accessDeniedShown(store.window()));
            QCOMPARE(store.navigator().depth(), 1);
            // A refused tap still moves the selection to the tapped card.
            QCOMPARE(page.selectedIndex(), index);
            closeDialogs(store.window());
        }
    }

    // The preference has three states: absent, false for a tour still due, and true for one
    // already shown. Only false starts the tour.
    void theTourFollowsThePreference() {
        {  // never set: no tour, and the flag stays absent
            ScreenFixture store;
            HomeScreen& page = openHome(store, 700);
            // The tour gets its chance to start before the check that there is none; looking at
            // once would prove nothing.
            QApplication::processEvents();
            QVERIFY(!page.coachMark().overlay());
            QVERIFY(!store.preference().read().has_value());
        }
        {  // false: shown once, then true
            ScreenFixture store;
            store.preference().write(false);
            HomeScreen& page = openHome(store, 700);
            QTRY_VERIFY(page.coachMark().overlay());
            // The flag is already true while the tour is on screen, so leaving it halfway does not
            // bring it back.
            QCOMPARE(store.preference().read(), std::optional<bool>(true));
            home::TourOverlay* tour = page.coachMark().overlay();
            QCOMPARE(tour->current()->identify, QString("customers-key"));
            // mapTo gives the card's corner in the page's coordinates. The hole must contain a 10
            // by 10 square from there, so it lies on the card and not just near it.
            QVERIFY(tour->holeRect().contains(
                QRectF(page.cards()->tourTarget("customers-key")->mapTo(&page, QPoint()), QSizeF(10, 10))));

            store.navigator().push(settings::kSettingRoute);
            store.navigator().pop();
            // A second window with a fresh page reads the first fixture's preference, much as a
            // restarted program reads its stored flag.
            ScreenFixture again;
            HomeScreen& second = openHome(again, 700, [&] {
                auto setup = homeSetup(again);
                setup.preference = store.preference();
                return setup;
            }());
            QApplication::processEvents();
            QVERIFY(!second.coachMark().overlay());  // once per installation
        }
        {  // true: no tour
            ScreenFixture store;
            store.preference().write(true);
            HomeScreen& page = openHome(store, 700);
            QApplication::processEvents();
            QVERIFY(!page.coachMark().overlay());
        }
    }

    // Builds the page by hand so that it can be destroyed before any event runs, and so before
    // even a wait of zero can end. The flag must still turn true, so settling it cannot depend on
    // the page being alive.
    void thePageGoneBeforeTheWaitStillSettlesTheFlag() {
        ScreenFixture store;
        store.preference().write(false);
        app::RouteTable routes;
        app::registerPendingRoutes(routes);
        auto page = std::make_unique<HomeScreen>(std::make_shared<const home::HomeSetup>(homeSetup(store)), routes);
        page.reset();
        QTRY_COMPARE(store.preference().read(), std::optional<bool>(true));
    }

    void theTourWalksTheCardsAndPassesOverTheReminders() {
        ScreenFixture store;
        HomeScreen& page = openHome(store, 499);
        // The preference is unset, so the page starts no tour by itself. The test collects the
        // targets and shows the overlay on its own.
        page.coachMark().initTarget();
        const auto& targets = page.coachMark().targets();
        QCOMPARE(targets.size(), std::size_t(5));
        // The fifth target stays in the list with a null control, and the walk has to step over
        // it: five targets, four steps seen.
        QVERIFY(!targets[4].control);  // "notes-key": the reminders show nothing yet
        home::TourOverlay* tour = page.coachMark().show();
        QVERIFY(tour);
        QStringList seen;
        // current() returns null after the last step, which ends the loop. Each click near the
        // overlay's corner moves the tour one step on.
        while (const home::TourTarget* step = tour->current()) {
            seen << step->identify;
            QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(seen, QStringList({"customers-key", "wares-key", "ledgers-key", "bill-key"}));
        // The overlay goes away with later events, so the old pointer must not be used again
        // before show() returns a new one.
        QTRY_VERIFY(!page.coachMark().overlay());

        // "پایان" ends the tour at once.
        tour = page.coachMark().show();
        tour->endButton()->click();
        QTRY_VERIFY(!page.coachMark().overlay());
        QCOMPARE(store.navigator().depth(), 1);  // the taps reached no card underneath
    }

    // Opens the same panel in two ways, by the button in the top bar with nobody signed in, and by
    // openActiveUser() with an operator.
    void theUserButtonShowsTheSignedInOperator() {
        ScreenFixture store;
        HomeScreen& page = openHome(store, 700);
        page.topBar()->userButton()->click();
        // The cast gives null both for no modal and for one of another class, so the next check
        // catches either.
        auto* panel = qobject_cast<home::ActiveUserPanel*>(widgets::OverlayHost::of(&store.window())->topModal());
        QVERIFY(panel);
        QCOMPARE(panel->shownName(), app::AppLocalizations::current().noOperatorAccount());
        // Closed here so that topModal() below can find only the panel opened by the second call.
        closeDialogs(store.window());

        store.signInDenied({});
        page.openActiveUser();
        panel = qobject_cast<home::ActiveUserPanel*>(widgets::OverlayHost::of(&store.window())->topModal());
        QVERIFY(panel);
        QCOMPARE(panel->shownName(), QString("سارا احمدی"));
        // The logout forgets the operator and leaves for the login page.
        panel->signOut();
        // The operator is held in memory by users and also in the stored shop record. Each is
        // checked, since clearing one says nothing about the other.
        QVERIFY(!store.users.values().activeUser);
        QVERIFY(!stored_shop::get()->activeUser);
        QTRY_COMPARE(store.currentRoute(), QStringLiteral("/choose-user-screen"));
    }

    // Card titles and the tour join plurals and verb prefixes with a half-space.
    void persianTextsKeepTheirHalfSpaces() {
        QStringList texts;
        const auto& persian = app::AppLocalizations::current();
        // A step holds pointers to member functions of the localizations, so its title and text
        // are called on the Persian object through the .* operator.
        for (const auto& step : home::CoachMark::tutorialData()) texts << (persian.*step.title)() << (persian.*step.text)();
        ScreenFixture store;
        HomeScreen& page = openHome(store, 1200);
        for (auto* card : page.findChildren<home::InkButton*>()) texts << card->text();
        // Makes sure texts were really gathered; with an empty list the loop below would check
        // nothing and pass.
        QVERIFY(texts.size() > 10);
        for (const QString& text : texts) QVERIFY2(halfSpaceFaults(text).isEmpty(), qPrintable(text));
    }

    // The title and the cards' titles.
    void theTitlesFollowTheLanguage() {
        ScreenFixture store;
        HomeScreen& page = openHome(store, 700);
        QCOMPARE(page.topBar()->title()->text(), QString("تاروو"));
        QCOMPARE(page.cards()->titleOf(0), QString("دفتر حساب"));
        app::AppLocalizations::setLocale(QLocale(QLocale::English));
        // The rebuild is only scheduled here, so the first title is polled for. Once it has
        // changed, the others are read directly.
        page.scheduleRebuild();
        QTRY_COMPARE(page.topBar()->title()->text(), QString("TARVO"));
        const QStringList english{"Account book", "Bills", "Ware list", "Customers",
                                  "Cheques", "Sales analytics", "Other expenses and incomes"};
        for (int index = 0; index < english.size(); ++index) QCOMPARE(page.cards()->titleOf(index), english[index]);
        // At 700 wide the panel is not on show, yet its title must follow the language, so that it
        // is right when the window grows.
        QCOMPARE(page.sidePanel()->title()->text(), QString("Account book"));  // the chosen card's
        // Later tests compare Persian texts, so the locale is put back before this one ends.
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
        page.scheduleRebuild();
        QTRY_COMPARE(page.cards()->titleOf(5), QString("آمار فروش"));
    }

    void theHelpChipOpensItsDialog() {
        QWidget window;
        window.resize(700, 500);
        // The window is its parent and deletes it, so the test does not.
        auto* guide = new widgets::GuideButton(
            {.title = "راهنما", .helpText = "متن راهنما", .extraContent = [] { return new QLabel("بیشتر"); }}, &window);
        guide->resize(700, 30);
        window.show();
        guide->chip()->click();
        auto* dialog = widgets::OverlayHost::of(&window)->topModal();
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLabel*>("guideHelpText")->text(), QString("متن راهنما"));
        QVERIFY(dialog->findChild<QWidget*>("guideContact"));
        QCOMPARE(widgets::GuideButton::supportPageAddress(), widgets::GuideButton::kDefaultSupportPage);
        closeDialogs(window);
    }

    // The notices' carousel stands above the reminders only while a stored
    // notice is unseen, and follows the notice box.
    void theNoticeCarouselShowsWhileANoticeIsUnseen() {
        ScreenFixture store;
        // The second argument tells whether the notice was seen: n1 was, and must not bring the
        // carousel up; n2 below was not.
        store.addNotice("n1", true);
        HomeScreen& page = openHome(store, 1200);
        QWidget* carousel = page.findChild<QWidget*>("noticeCarouselSlot");
        // The slot exists even while it is hidden, so the checks that follow ask for its
        // visibility and not for its presence.
        QVERIFY(carousel);
        QVERIFY(!carousel->isVisible());
        store.addNotice("n2", false);
        QTRY_VERIFY(carousel->isVisible());
        // The seen n1 is still in the box after this, so the carousel has to go by the seen flag
        // and not by the number of notices.
        store.noticeBox.remove("n2");
        QTRY_VERIFY(!carousel->isVisible());
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
TARVO_QTEST(HomeScreenTest)
#include "home_screen_test.moc"
