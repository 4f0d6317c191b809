/*
 * Tests application start-up from the splash to the first working page, along with the intro
 * slides and the network check. Most tests fill a ScreenFixture, open the splash or the slider
 * through openSplash, and then compare the navigator's route and the stored records. Start-up
 * steps are replaced by harmless ones, or by ones that throw or count. Waiting checks are used
 * where the page moves on by itself, and plain ones where a click or key must act at once.
 */
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "screens/splash_screen/network_check.h"
#include "screens/splash_screen/scaled_picture.h"
#include "screens/splash_screen/slide_view.h"
#include "screens/splash_screen/startup_slider.h"
#include "support/shared_store.h"
#include "splash_page.h"
#include "support/qt_test_main.h"

using splash::GlobalTask;
using splash::NetworkCheck;

namespace {

// Gives an empty string while there is no page, so a waiting comparison can keep polling instead
// of dereferencing null.
QString currentRoute(app::Navigator& navigator) {
    return navigator.currentPage() ? navigator.currentPage()->routeName() : QString();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row.
class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the order of the decision. An unseen intro wins over everything, even with
    // operators stored. After that, a signed-in operator who still exists leads home, and
    // operators without a valid sign-in lead to the choice page. With no operators at all there is
    // nobody to choose, so home opens directly.
    void theSplashChoosesTheFirstPage_data() {
        QTest::addColumn<bool>("tutorialSeen");
        QTest::addColumn<int>("operators");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("expected");
        // Matches the id the test gives its first operator, so the remembered user exists whenever
        // at least one is stored.
        const QString first = "op-0";
        QTest::newRow("first run") << false << 0 << false << first << QString("StartupSlider");
        QTest::newRow("first run, operators already there") << false << 2 << false << first << QString("StartupSlider");
        QTest::newRow("operators, none signed in") << true << 2 << false << first << QString("/choose-user-screen");
        QTest::newRow("an operator still signed in") << true << 1 << true << first << QString("/homeScreen");
        // One operator is stored as op-0 but the shop remembers op-removed, so the sign-in no
        // longer counts.
        QTest::newRow("the signed-in operator since removed")
            << true << 1 << true << QString("op-removed") << QString("/choose-user-screen");
        QTest::newRow("no operators") << true << 0 << false << first << QString("/homeScreen");
    }
    void theSplashChoosesTheFirstPage() {
        QFETCH(bool, tutorialSeen);
        QFETCH(int, operators);
        QFETCH(bool, signedIn);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);

        ScreenFixture store;
        for (int i = 0; i < operators; ++i) store.addOperator("op-" + std::to_string(i));
        // Being signed in means that the shop record carries an active user. It is stored before
        // the splash opens, since the splash decides from it.
        if (signedIn) {
            model::Shop shop;
            shop.activeUser = ScreenFixture::anOperator(remembered.toStdString());
            shared_store::putShop(shop);
        }
        // Written only when true, so the other rows start with no stored preference at all.
        if (tutorialSeen) store.preference().write(true);

        app::Navigator& navigator = openSplash(store, splashSetup(store), app::kSplashRoute);
        QTRY_COMPARE(currentRoute(navigator), expected);
        QCOMPARE(navigator.depth(), 1);  // nothing to go back to
        // Also expects false, not an empty value, in the rows where nothing was written: the
        // splash itself stores the preference on a first run.
        QCOMPARE(store.preference().read(), std::optional<bool>(tutorialSeen));
    }

    // Nothing is stored beforehand, so the shop record, its default name, the default ware
    // category and the preference must all come from start-up itself.
    void aFirstStartOnAnEmptyDatabaseMakesTheShopRecord() {
        ScreenFixture store;
        int backgroundStarts = 0;
        auto steps = quietSteps();
        steps.startBackgroundWork = [&] { ++backgroundStarts; };
        app::Navigator& navigator = openSplash(store, splashSetup(store, steps), app::kSplashRoute);
        QTRY_COMPARE(currentRoute(navigator), QString("StartupSlider"));

        // The shop record lives under key 0 and must be the only one.
        QCOMPARE(store.shopBox.keys(), std::vector<dorv::Key>{dorv::Key(0)});
        QCOMPARE(shared_store::storedShop()->shopName, std::optional<std::string>("نام فروشگاه"));
        QCOMPARE(store.preference().read(), std::optional<bool>(false));
        QCOMPARE(store.users.values().appVersion, QString("9.9.9"));
        QCOMPARE(store.wares.categories(), QStringList{"گروه پیشفرض"});
        // Background work has to start exactly once per start-up.
        QCOMPARE(backgroundStarts, 1);
    }

    void aStoredShopRecordIsTakenNotReplaced() {
        ScreenFixture store;
        model::Shop shop;
        shop.shopName = "بقالی";
        shared_store::putShop(shop);
        // Runs the load directly, without a splash page. It finishes before returning, so the
        // results can be checked on the next line.
        GlobalTask(store.users, store.wares, store.data(), quietSteps()).getInitData();
        QCOMPARE(store.shopBox.length(), std::size_t(1));
        QCOMPARE(store.users.values().shopName, QString("بقالی"));
    }

    // Start-up never stays on the splash: each failing step is recorded
    // and the steps after it still run.
    void failingStepsAreRecordedAndTheLoadGoesOn() {
        ScreenFixture store;
        // The box is not empty, yet key 0 is missing. The load must report this as a failure
        // instead of creating a second record next to the one at key 5.
        store.shopBox.put(dorv::Key(5), std::make_shared<const model::Shop>());  // not where the record lives
        auto steps = quietSteps();
        steps.prepareSecureStore = [] { throw std::runtime_error("no credential store"); };
        QStringList recorded;
        // The last argument receives each failure's title, so the test sees the failures and their
        // order without reading the error log.
        GlobalTask(store.users, store.wares, store.data(), steps,
                   [&](const QString& title, const std::exception_ptr&) { recorded << title; })
            .getInitData();
        QCOMPARE(recorded, (QStringList{"GlobalTask getInitData: secure store", "GlobalTask getInitData: shop record"}));
        QCOMPARE(store.users.values().appVersion, QString("9.9.9"));
        QCOMPARE(store.shopBox.length(), std::size_t(1));  // nothing added beside it
    }

    // The same failure as above, but through the page and without a recorder of its own, so the
    // entry has to land in the error log's box. With the intro seen and no operators, the splash
    // must still reach home.
    void theSplashMovesOnAfterAFailureAndRecordsIt() {
        ScreenFixture store;
        store.preference().write(true);
        auto steps = quietSteps();
        steps.prepareSecureStore = [] { throw std::runtime_error("no credential store"); };
        app::Navigator& navigator = openSplash(store, splashSetup(store, steps), app::kSplashRoute);
        QTRY_COMPARE(currentRoute(navigator), QString("/homeScreen"));
        QCOMPARE(store.bugBox.length(), std::size_t(1));
        QCOMPARE(store.bugBox.getAt(0)->title, std::optional<std::string>("GlobalTask getInitData: secure store"));
    }

    // The cover drew the splash's face while the boxes opened: the first
    // splash does not wait its first pause again, a splash after a restore does.
    void onlyTheFirstSplashCountsItsPauseFromTheCover() {
        ScreenFixture store;
        store.preference().write(true);
        auto setup = splashSetup(store);
        // A full minute is far beyond what the waiting comparison allows, so the first splash can
        // pass only if the pause is counted as already spent.
        setup.waits.beforeLoad = std::chrono::minutes(1);
        // The first frame is set two minutes back, longer than the one-minute pause, so nothing of
        // the pause is left.
        setup.firstFrame = std::make_shared<splash::FirstFrame>(splash::FirstFrame::Clock::now() - std::chrono::minutes(2));
        app::Navigator& navigator = openSplash(store, setup, app::kSplashRoute);
        QTRY_COMPARE(currentRoute(navigator), QString("/homeScreen"));

        // The second splash uses the same setup but must wait its whole minute, so after 300 ms it
        // is still the current page.
        navigator.replaceAll(app::kSplashRoute);
        QTest::qWait(300);
        QCOMPARE(currentRoute(navigator), QString("/splash-screen"));
    }

    // Ending the intro leads where the splash would have led with the intro already seen: to the
    // choice page with an operator stored, home without one.
    void theSliderShowsItsSlidesAndEndsOnTheWorkingPage_data() {
        QTest::addColumn<int>("operators");
        QTest::addColumn<QString>("expected");
        QTest::newRow("operators, none signed in") << 1 << QString("/choose-user-screen");
        QTest::newRow("no operators") << 0 << QString("/homeScreen");
    }
    void theSliderShowsItsSlidesAndEndsOnTheWorkingPage() {
        QFETCH(int, operators);
        QFETCH(QString, expected);
        ScreenFixture store;
        for (int i = 0; i < operators; ++i) store.addOperator("op-" + std::to_string(i));
        app::Navigator& navigator = openSplash(store, splashSetup(store), splash::kSliderRoute);
        auto* slider = qobject_cast<splash::StartupSlider*>(navigator.currentPage());
        QVERIFY(slider);

        QCOMPARE(slider->count(), 3);
        QCOMPARE(slider->slide(0).title(), QStringLiteral("راحت\u200cتر حسابداری کن !"));
        // The second slide shows picture 3.png, so slide order and file numbers do not match.
        QCOMPARE(slider->slide(1).picture().assetName(), QString("assets/images/slider/3.png"));
        QVERIFY(slider->slide(1).description().startsWith(QStringLiteral("اینجاست")));
        QCOMPARE(slider->slide(2).title(), QString("به راحتی فاکتور صادر کن!"));
        // Catches a picture that is missing or cannot be read, which the asset names alone would
        // not show.
        for (int i = 0; i < slider->count(); ++i) QVERIFY(slider->slide(i).picture().isLoaded());

        // Found by object name, because the texts depend on the language and are checked
        // separately below.
        auto* skip = slider->findChild<QPushButton*>("skip");
        auto* next = slider->findChild<QPushButton*>("next");
        auto* done = slider->findChild<QPushButton*>("done");
        QCOMPARE(skip->text(), QString("پایان"));
        QCOMPARE(next->text(), QString("بعدی"));
        QCOMPARE(done->text(), QString("تمام"));
        QVERIFY(!done->isVisible());

        // Two clicks go from slide 0 to slide 2, the last. There the buttons swap: skip and next
        // disappear and done takes their place.
        next->click();
        QCOMPARE(slider->current(), 1);
        next->click();
        QCOMPARE(slider->current(), 2);
        QVERIFY(!skip->isVisible());
        QVERIFY(!next->isVisible());
        QVERIFY(done->isVisible());

        // The page changes within the click, so no waiting is needed. A depth of 1 means that
        // going back cannot reopen the intro.
        done->click();
        QCOMPARE(currentRoute(navigator), expected);
        QCOMPARE(navigator.depth(), 1);
    }

    // "پایان" on the first slide ends the intro as "تمام" does on the last.
    void theEndButtonEndsTheIntroFromTheFirstSlide() {
        ScreenFixture store;
        app::Navigator& navigator = openSplash(store, splashSetup(store), splash::kSliderRoute);
        auto* slider = qobject_cast<splash::StartupSlider*>(navigator.currentPage());
        QVERIFY(slider);
        QCOMPARE(slider->current(), 0);
        slider->findChild<QPushButton*>("skip")->click();
        QCOMPARE(currentRoute(navigator), QString("/homeScreen"));
        QCOMPARE(navigator.depth(), 1);
    }

    // In a right-to-left page the next slide comes in from the left.
    void aDragTurnsTheSlideTheReadingWay() {
        ScreenFixture store;
        // Set before the slider is built. It applies to the whole application, so it is put back
        // at the end for the tests that follow.
        qApp->setLayoutDirection(Qt::RightToLeft);
        app::Navigator& navigator = openSplash(store, splashSetup(store), splash::kSliderRoute);
        auto* slider = qobject_cast<splash::StartupSlider*>(navigator.currentPage());
        auto* slides = slider->findChild<QStackedWidget*>();
        const QPoint middle = slides->rect().center();
        // A press and a release with no move events between them, so the turn must be worked out
        // from the distance between the two points.
        const auto drag = [&](int dx) {
            QTest::mousePress(slides, Qt::LeftButton, {}, middle);
            QTest::mouseRelease(slides, Qt::LeftButton, {}, middle + QPoint(dx, 0));
        };
        // From right to left, dragging 120 pixels to the right goes from slide 0 to 1, and 120 to
        // the left goes back to 0.
        drag(120);
        QCOMPARE(slider->current(), 1);
        drag(-120);
        QCOMPARE(slider->current(), 0);
        drag(20);  // too short to count
        QCOMPARE(slider->current(), 0);
        qApp->setLayoutDirection(Qt::LeftToRight);
    }

    // The arrow keys turn the slides the way a drag does, from the page or a focused button.
    void theArrowKeysTurnTheSlideTheReadingWay_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Qt::Key>("forward");
        QTest::newRow("right to left") << Qt::RightToLeft << Qt::Key_Left;
        QTest::newRow("left to right") << Qt::LeftToRight << Qt::Key_Right;
    }
    void theArrowKeysTurnTheSlideTheReadingWay() {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Qt::Key, forward);
        // The opposite arrow, so the same steps serve both rows.
        const Qt::Key back = forward == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
        ScreenFixture store;
        qApp->setLayoutDirection(direction);
        app::Navigator& navigator = openSplash(store, splashSetup(store), splash::kSliderRoute);
        auto* slider = qobject_cast<splash::StartupSlider*>(navigator.currentPage());
        QTest::keyClick(slider, back);  // nothing before the first slide
        QCOMPARE(slider->current(), 0);
        QTest::keyClick(slider, forward);
        QCOMPARE(slider->current(), 1);
        auto* next = slider->findChild<QPushButton*>("next");
        // With the focus on a button, the arrow must still turn the slide rather than be used up
        // by the button.
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, forward);
        QCOMPARE(slider->current(), 2);
        QTest::keyClick(next, forward);  // nothing after the last
        QCOMPARE(slider->current(), 2);
        QTest::keyClick(slider, back);
        QCOMPARE(slider->current(), 1);
        qApp->setLayoutDirection(Qt::LeftToRight);
    }

    // Outcomes travel as int, so the enum needs no registration with Qt's meta-type system. The
    // first row uses a host that would resolve, which shows that the missing connection alone
    // decides it. Names under .invalid are reserved and never resolve, so the last row fails
    // wherever it runs.
    void theNetworkCheckReportsEachOutcome_data() {
        QTest::addColumn<bool>("connection");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("expected");
        QTest::newRow("no connection at all") << false << "localhost" << int(NetworkCheck::Outcome::notConnected);
        QTest::newRow("the host resolves") << true << "localhost" << int(NetworkCheck::Outcome::connected);
        QTest::newRow("the lookup fails") << true << "no-such-host.invalid" << int(NetworkCheck::Outcome::failed);
    }
    void theNetworkCheckReportsEachOutcome() {
        QFETCH(bool, connection);
        QFETCH(QString, host);
        QFETCH(int, expected);
        // Created without a parent or a smart pointer because the check deletes itself when done.
        // The connection test is replaced by the row's value, so the machine's real network state
        // does not matter.
        auto* check = new NetworkCheck(host, std::chrono::seconds(5), [connection] { return connection; });
        std::optional<NetworkCheck::Outcome> outcome;
        // Turns null when the object is deleted, which lets the last check see the cleanup without
        // touching freed memory.
        QPointer<NetworkCheck> alive(check);
        // Connected before start, so a result that comes quickly is not missed.
        connect(check, &NetworkCheck::finished, this, [&](NetworkCheck::Outcome o) { outcome = o; });
        check->start();
        // Seven seconds leave room for the check's own limit of five to run out first.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 7000);
        QCOMPARE(int(*outcome), expected);
        QTRY_VERIFY(alive.isNull());  // it cleans up after itself
    }

    // Removes the variable again, both to test the fallback, which must not be empty, and to leave
    // the environment clear for later tests.
    void theCheckedHostComesFromTheEnvironmentFirst() {
        qputenv("TARVO_NETWORK_CHECK_HOST", "checked.example");
        QCOMPARE(NetworkCheck::configuredHost(), QString("checked.example"));
        qunsetenv("TARVO_NETWORK_CHECK_HOST");
        QVERIFY(!NetworkCheck::configuredHost().isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after it,
// as done below.
TARVO_QTEST(SplashScreenTest)
#include "splash_screen_test.moc"
