/*
 * Drives the operator login page through a UserRig, which supplies the store, the operators and
 * the routes. A test stores its operators, opens the page, chooses a row and then logs in by
 * password or by a code that a local server receives. Password checks and code requests finish on
 * the event loop, so their results are awaited with QTRY macros, while refusals that need no such
 * work are checked straight away. The route tells whether a login went through, and the stored
 * shop tells whether it was remembered.
 */
#include <QLabel>
#include <QLoggingCategory>
#include <QtTest>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "common/persian_digits.h"
#include "common/widgets/controls/custom_button.h"
#include "page_kit/inputs/custom_text_field.h"
#include "screens/user_screen/choose_user_screen.h"
#include "screens/user_screen/parts/operator_list_model.h"
#include "screens/user_screen/widgets/pass_text_field.h"
#include "support/stored_shop.h"
#include "services/password_hasher.h"
#include "fake_sms_server.h"
#include "support/fake_host.h"
#include "support/markup_texts.h"
#include "support/qt_test_main.h"
#include "user_rig.h"

using namespace user;

namespace {

const QString kHome = QStringLiteral("/homeScreen");

// Searches by id because choose() takes a row and the tests don't rely on the model's order. An id
// that isn't listed gives -1.
int rowOf(ChooseUserScreen& page, const std::string& id) {
    for (int row = 0; row < page.model()->rowCount(); ++row)
        if (page.model()->operatorAt(row)->userId == id) return row;
    return -1;
}

// Reads the stored shop and not the running session, since a login without "remember" sets only
// the session's active user. No shop and no active user both give nullopt.
std::optional<std::string> rememberedId() {
    const auto shop = stored_shop::get();
    if (!shop || !shop->activeUser) return std::nullopt;
    return shop->activeUser->userId;
}

// Every line printed while it lives.
struct LogCapture {
    // Static because a Qt message handler is a plain function pointer: the lambda can't capture an
    // instance. Two captures alive at once would share this list, and the constructor empties it.
    inline static QStringList lines;
    QtMessageHandler previous;
    LogCapture() {
        lines.clear();
        // Whatever a debug run would print is searched for secrets too.
        QLoggingCategory::setFilterRules(QStringLiteral("tarvo.*.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    }
    // Puts back the earlier handler and clears the filter rules, so the tests that follow print as
    // before.
    ~LogCapture() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

}  // namespace

class LoginTest : public QObject {
    Q_OBJECT

private slots:
    void anOperatorWithoutPasswordLogsInAtOnce() {
        UserRig rig;
        rig.putOperator("a", "ادمین");
        // Starts with nobody logged in, so the active user found at the end can only come from
        // this login.
        rig.store.users.setUser(std::nullopt);
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        QVERIFY(!page.loginWithPassword());  // nobody chosen
        page.choose(rowOf(page, "a"));
        QVERIFY(page.passwordField()->isHidden() || !page.passwordField()->isVisible());
        QVERIFY(page.loginWithPassword());
        // loginWithPassword() returns before the page changes, hence the wait for the route.
        QTRY_COMPARE(rig.store.currentRoute(), kHome);
        QCOMPARE(rig.store.users.values().activeUser->userId, std::optional<std::string>("a"));
        QCOMPARE(rememberedId(), std::nullopt);  // remember was off
    }

    void markupInAnOperatorNameIsShownAsWritten() {
        for (const QString& text : kMarkupTexts) {
            UserRig rig;
            model::User user = rig.putOperator("a", text.toStdString());
            user.name = user.lastName = text.toStdString();
            // Stores the operator again under the same key, now with the markup in name and last
            // name too. This comes before the page opens, so the page reads the changed record.
            rig.store.userBox.put("a", std::make_shared<const model::User>(user));
            rig.store.users.setUser(std::nullopt);
            auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
            page.choose(rowOf(page, "a"));
            verifyShownAsWritten(&page, text);
        }
    }

    void aWrongPasswordStaysAndARightOneIsRemembered() {
        UserRig rig;
        // Passing 1000 replaces the default cost, which theWindowAnswersDuringTheHash uses on
        // purpose.
        rig.putOperator("a", "ادمین", services::PasswordHasher(1000).hash(QStringLiteral("pass-1")).toStdString());
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        page.choose(rowOf(page, "a"));
        QVERIFY(!page.loginWithPassword());  // empty
        QCOMPARE(page.passwordField()->field()->errorText().value_or(QString()), QStringLiteral(" ضروری !"));
        // The spy has to exist before the login starts, as the refusal arrives later as a signal.
        QSignalSpy refused(&page, &ChooseUserScreen::loginRefused);
        page.setPassword(QStringLiteral("pass-2"));
        // True means that a check has begun, not that the password fits: "pass-2" gets true here
        // and is refused afterwards. An empty field gets false above, with the error already set.
        QVERIFY(page.loginWithPassword());
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(page.passwordField()->field()->errorText().value_or(QString()), app::AppLocalizations::current().wrongPassword());
        QCOMPARE(rig.store.currentRoute(), kChooseUserRoute.name());
        // The page is still open after the refusal, so the second try needs no new choice of
        // operator.
        page.setPassword(QStringLiteral("pass-1"));
        page.setRemember(true);
        QVERIFY(page.loginWithPassword());
        QTRY_COMPARE(rig.store.currentRoute(), kHome);
        QCOMPARE(rememberedId(), std::optional<std::string>("a"));
    }

    // A password stored as typed by older data is accepted once and hashed.
    void aPlainPasswordIsAcceptedAndRehashed() {
        UserRig rig;
        rig.putOperator("a", "ادمین", "old-plain");
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        page.choose(rowOf(page, "a"));
        page.setPassword(QStringLiteral("old-plain"));
        QVERIFY(page.loginWithPassword());
        QTRY_COMPARE(rig.store.currentRoute(), kHome);
        // The replacement must reach both places: the box, which the next login reads, and the
        // active user of the running session. If they differed, saving the session's user could
        // bring the plain text back.
        const QString stored = QString::fromStdString(rig.store.userBox.get("a")->password.value_or(""));
        QVERIFY2(stored.startsWith(QStringLiteral("$pbkdf2-sha256$")), qPrintable(stored));
        QCOMPARE(QString::fromStdString(rig.store.users.values().activeUser->password.value_or("")), stored);
    }

    // The hash runs at its full cost while the window goes on answering.
    void theWindowAnswersDuringTheHash() {
        UserRig rig;
        // A password service made with its defaults stands in for the rig's own, so the check
        // costs what the default hash costs.
        services::PasswordService slow;
        rig.putOperator("a", "ادمین", services::PasswordHasher().hash(QStringLiteral("pass-1")).toStdString());
        // Registers the routes with the rig's setup parts, but with `slow` as the password
        // service. The page is then opened through the store directly, because the routes are
        // already in place.
        user::registerUserRoutes(rig.store.routes(), [&] {
            auto setup = rig.setup();
            return UserSetup{setup.users, setup.data, slow, setup.sms, setup.smsPassword, setup.pickFile};
        }());
        rig.store.open(kChooseUserRoute, QSize(800, 800));
        auto& page = *qobject_cast<ChooseUserScreen*>(rig.store.navigator().currentPage());
        page.choose(rowOf(page, "a"));
        page.setPassword(QStringLiteral("pass-1"));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        // Timeouts missed while a thread is blocked aren't made up later. Ten ticks at 10 ms thus
        // need about 100 ms of a live event loop, which a hash on this thread would not leave.
        ticker.start(10);
        QVERIFY(page.loginWithPassword());
        // The checking state has to be set by the time the call returns, or the wait below would
        // pass at once.
        QVERIFY(page.isChecking());
        QTRY_VERIFY_WITH_TIMEOUT(!page.isChecking(), 20000);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QTRY_COMPARE(rig.store.currentRoute(), kHome);
    }

    // The code goes to the phone without its "0", is typed back in Persian
    // digits, and a code login is always remembered.
    void aCodeLoginIsRemembered() {
        FakeSmsServer server;
        UserRig rig;
        rig.sms.address = server.address();
        rig.putOperator("a", "ادمین", "x", "09121234567");
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        page.choose(rowOf(page, "a"));
        page.showTab(1);
        page.sendCode();
        // Sending begins within the call itself, so the second sendCode() meets a request that is
        // already out. The single recorded request further down proves that it was ignored.
        QVERIFY(page.state().isSending());
        page.sendCode();  // not twice while a request is out
        QTRY_VERIFY(page.codeLoginButton()->isVisible());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.front().form.queryItemValue("to"), QStringLiteral("9121234567"));
        // The text field holds the code followed by a semicolon, as in "4321;", so chopping one
        // character leaves "4321". Reading it from the request is how the test learns a code that
        // the page made up itself.
        const QString code = server.requests.front().form.queryItemValue("text", QUrl::FullyDecoded).chopped(1);
        QVERIFY(page.state().countdown() > 0);
        // The button stays disabled while the countdown runs, which keeps a second code from being
        // asked for right after the first.
        QVERIFY(!page.sendButton()->isEnabled());
        page.setCode(QStringLiteral("0000"));
        QVERIFY(!page.loginWithCode());
        QCOMPARE(page.codeField()->errorText().value_or(QString()), app::AppLocalizations::current().wrongCode());
        // A wrong code doesn't use up the one that was sent, so the right one still works after
        // "0000". It is typed in Persian digits, while the request carried the form that
        // toPersianDigits() converts from.
        page.setCode(common::toPersianDigits(code));
        QVERIFY(page.loginWithCode());
        QTRY_COMPARE(rig.store.currentRoute(), kHome);
        QCOMPARE(rememberedId(), std::optional<std::string>("a"));
    }

    void aBadPhoneOrAnotherOperatorStopsTheCode() {
        FakeSmsServer server;
        UserRig rig;
        rig.sms.address = server.address();
        // Nine digits beginning with 8, where operator b has a number of the form that is
        // accepted.
        rig.putOperator("a", "ادمین", "", "812345678");
        rig.putOperator("b", "فروشنده", "", "9121234567");
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        page.choose(rowOf(page, "a"));
        page.showTab(1);
        page.sendCode();
        QVERIFY(page.refusedText()->isVisible());
        // Checked without waiting: the number is refused inside sendCode(), before a request could
        // leave.
        QVERIFY(server.requests.isEmpty());
        page.choose(rowOf(page, "b"));
        QVERIFY(!page.refusedText()->isVisible());
        page.sendCode();
        QTRY_VERIFY(page.codeLoginButton()->isVisible());
        page.choose(rowOf(page, "a"));
        QVERIFY(!page.codeLoginButton()->isVisible());
        // Going to "a" and back shows that a code belongs to one unbroken choice. Operator b has
        // to ask for a new one, even though the last code was sent to b's own phone.
        page.choose(rowOf(page, "b"));  // the code went with the change
        QVERIFY(!page.codeLoginButton()->isVisible());
        page.setCode(QStringLiteral("2468"));
        QVERIFY(!page.loginWithCode());
        QCOMPARE(rig.store.currentRoute(), kChooseUserRoute.name());
    }

    // A code the gateway did not send says so in the interface language
    // and what to check; the log keeps the technical title and the reason.
    void aCodeNotSentSaysWhatToCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("hostDown");
        QTest::addColumn<bool>("refused");  // else: unreachable
        QTest::addColumn<QString>("reason");
        // The body alone would count as sent, so this row shows that the HTTP status is judged as
        // well.
        QTest::newRow("answer 500") << 500 << QByteArray(R"({"RetStatus": 1})") << false << true << "status 500";
        QTest::newRow("RetStatus 0") << 200 << QByteArray(R"({"RetStatus": 0})") << false << true << "RetStatus 0";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << false << true << "not a JSON object";
        // Status and body are unused in this row, as the host is gone before the request is made.
        QTest::newRow("host down") << 0 << QByteArray() << true << false << "could not be reached";
    }
    void aCodeNotSentSaysWhatToCheck() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, hostDown);
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        // Each row runs once per language with a fresh rig, so the error count below starts at
        // zero both times.
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("fa")}) {
            app::LanguageSwitch::apply(language);
            auto host = std::make_unique<stand_in::FakeHost>();
            host->reply = {.status = status, .body = body};
            UserRig rig;
            // Taken before the host is destroyed, so that in the "host down" row it names a port
            // where nothing listens any more.
            rig.sms.address = host->address();
            if (hostDown) host.reset();
            rig.putOperator("a", "ادمین", "x", "09121234567");
            auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
            // An hour on screen keeps the bar from leaving before the checks below read it.
            widgets::OverlayHost::of(&rig.store.window())->snackBars().setTiming({.shown = std::chrono::hours(1)});
            page.choose(rowOf(page, "a"));
            page.showTab(1);
            page.sendCode();
            QVERIFY(page.sendButton()->params().isLoading);
            QTRY_VERIFY(!page.state().isSending());

            const auto& texts = app::AppLocalizations::current();
            const auto* bar = widgets::OverlayHost::of(&rig.store.window())->snackBars().current();
            QVERIFY(bar);
            QCOMPARE(bar->text(), refused ? texts.codeGatewayRefused() : texts.codeGatewayUnreachable());
            QVERIFY(!page.sendButton()->params().isLoading);
            // A failed send starts no countdown that blocks the button, so the operator can try
            // again at once.
            QVERIFY(page.sendButton()->isEnabled());
            QCOMPARE(page.sendButton()->params().label, texts.sendCode());
            QVERIFY(!page.codeLoginButton()->isVisible());
            QCOMPARE(rig.errors.count(ChooseUserScreen::kSendFailedTitle), 1);
            const QString logged = QString::fromStdString(rig.errors.entries().front()->errorText.value_or(""));
            QVERIFY2(logged.contains(reason), qPrintable(logged));
        }
    }

    // Neither the typed password, the account's password nor the code
    // reaches an error entry or a printed line.
    void noSecretInErrorsOrLogs() {
        // Declared before the rig, so it is destroyed after it and also catches lines printed
        // while the rig is built and torn down.
        LogCapture log;
        FakeSmsServer server;
        // Not JSON, so the send fails and leaves an error entry, the place where a code or
        // password could slip in.
        server.body = "oops";
        UserRig rig;
        rig.sms.address = server.address();
        rig.putOperator("a", "ادمین", services::PasswordHasher(1000).hash(QStringLiteral("typed-secret")).toStdString());
        auto& page = rig.open<ChooseUserScreen>(kChooseUserRoute);
        page.choose(rowOf(page, "a"));
        page.setPassword(QStringLiteral("wrong-secret"));
        QSignalSpy refused(&page, &ChooseUserScreen::loginRefused);
        page.loginWithPassword();
        QTRY_COMPARE(refused.size(), 1);
        page.sendCode();
        QTRY_VERIFY(!page.state().isSending());
        QTRY_VERIFY(rig.errors.count(ChooseUserScreen::kSendFailedTitle) == 1);
        // The server records a request before it answers, so the code is available even though the
        // send failed.
        const QString code = server.requests.front().form.queryItemValue("text", QUrl::FullyDecoded).chopped(1);
        QStringList texts = LogCapture::lines;
        for (const auto& entry : rig.errors.entries())
            texts << QString::fromStdString(entry->errorText.value_or("") + entry->title.value_or("") +
                                            entry->stacktrace.value_or(""));
        // The three secrets are the password typed on the page, the SMS account's password and the
        // code taken from the request. Every captured line and error text is searched for each of
        // them.
        for (const QString& text : texts)
            for (const QString& secret : {QStringLiteral("wrong-secret"), *rig.smsPassword, code})
                QVERIFY2(!text.contains(secret), qPrintable(text));
    }
};

// The .moc include has to follow because the Q_OBJECT class is declared in a .cpp file.
TARVO_QTEST(LoginTest)
#include "login_test.moc"
