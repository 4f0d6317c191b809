/*
 * Tests SmsGateway by itself, without a page, against a local server whose status, body and
 * silence are set per test. sendOnce() turns the callback into a returned result, so a test builds
 * a gateway, sends once and then compares the outcome, the error text and what the server
 * recorded. The last test needs no server: it checks how an ini file and environment variables
 * combine into the gateway's settings.
 */
#include <QtConcurrent>
#include <QtTest>

#include "fake_sms_server.h"
#include "screens/user_screen/services/sms_gateway.h"
#include "support/qt_test_main.h"
#include "support/stand_in_policies.h"

using namespace user;

namespace {

// Also the text searched for in failure messages, so it has to be distinctive enough not to occur
// there by chance.
const QString kPassword = QStringLiteral("0a1b2c3d-0000-4e5f-8a9b-0123456789ab");

// The gateway asks for its password through a future. This one is already finished, and nullopt
// plays the case where no password is set.
SmsGateway::PasswordSource passwordOf(std::optional<QString> password) {
    return [password] { return QtFuture::makeReadyFuture(password); };
}

// Turns the event loop until the callback has stored a result, for at most 5 seconds. Time-outs
// under test must stay well below that, as the 300 ms in aHangEndsAtTheTimeOut does.
std::optional<SmsGateway::Result> sendOnce(SmsGateway& gateway, const QObject* context = nullptr) {
    std::optional<SmsGateway::Result> result;
    QObject owner;
    gateway.send(QStringLiteral("9121234567"), QStringLiteral("4321"), QStringLiteral("203364"),
                 context ? context : &owner, [&](SmsGateway::Result r) { result = r; });
    // On failure the QTRY macro executes a bare return, which a function with a return value can't
    // contain, so it sits in a lambda of its own.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000); }();
    return result;
}

// An exception_ptr can't be read directly, so it is thrown again and caught for its what().
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

class SmsGatewayTest : public QObject {
    Q_OBJECT

private slots:
    void postsTheFormToThePath() {
        FakeSmsServer server;
        SmsGateway gateway({.address = server.address(), .account = QStringLiteral("9120000000")}, passwordOf(kPassword));
        const auto result = sendOnce(gateway);
        QCOMPARE(result->outcome, SmsGateway::Outcome::sent);
        QCOMPARE(server.requests.size(), 1);
        const auto& request = server.requests.front();
        QCOMPARE(request.path, QByteArray("/api/SendSMS/BaseServiceNumber"));
        QCOMPARE(request.form.queryItemValue("username"), QStringLiteral("9120000000"));
        QCOMPARE(request.form.queryItemValue("password", QUrl::FullyDecoded), kPassword);
        // The gateway adds the semicolon itself: "4321" went in.
        QCOMPARE(request.form.queryItemValue("text", QUrl::FullyDecoded), QStringLiteral("4321;"));
        QCOMPARE(request.form.queryItemValue("to"), QStringLiteral("9121234567"));
        QCOMPARE(request.form.queryItemValue("bodyId"), QStringLiteral("203364"));
    }

    void repliesDecideTheOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        const int sent = int(SmsGateway::Outcome::sent), refused = int(SmsGateway::Outcome::refused);
        QTest::newRow("RetStatus 1") << 200 << QByteArray(R"({"RetStatus": 1})") << sent;
        QTest::newRow("RetStatus 0") << 200 << QByteArray(R"({"RetStatus": 0})") << refused;
        // The right value in the wrong type: only the number 1 counts as sent, not the text "1".
        QTest::newRow("RetStatus as text") << 200 << QByteArray(R"({"RetStatus": "1"})") << refused;
        QTest::newRow("RetStatus missing") << 200 << QByteArray(R"({"Value": 12})") << refused;
        QTest::newRow("HTTP 500") << 500 << QByteArray(R"({"RetStatus": 1})") << refused;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << refused;
        QTest::newRow("a JSON list") << 200 << QByteArray("[1]") << refused;
        QTest::newRow("over the size cap") << 200 << QByteArray(200 * 1024, ' ') << refused;
    }
    void repliesDecideTheOutcome() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        FakeSmsServer server;
        server.status = status;
        server.body = body;
        SmsGateway gateway({.address = server.address(), .account = QStringLiteral("9120000000")}, passwordOf(kPassword));
        const auto result = sendOnce(gateway);
        QCOMPARE(int(result->outcome), outcome);
        // An error comes with every outcome but sent, so callers can rely on having a reason to
        // log.
        QCOMPARE(bool(result->error), outcome != int(SmsGateway::Outcome::sent));
    }

    void aHangEndsAtTheTimeOut() {
        FakeSmsServer server;
        server.hang = true;
        // The limit of 300 ms is the "0.3 s" that the error text is expected to name below.
        SmsGateway gateway({.address = server.address()}, passwordOf(kPassword), nullptr,
                           stand_in::policies(std::chrono::milliseconds(300)));
        QElapsedTimer clock;
        clock.start();
        const auto result = sendOnce(gateway);
        QCOMPARE(result->outcome, SmsGateway::Outcome::unreachable);
        // Keeps the end tied to the gateway's own limit and not to the 5 seconds of sendOnce().
        QVERIFY(clock.elapsed() < 4000);
        QVERIFY(errorText(result->error).contains(QStringLiteral("no whole answer within 0.3 s")));
    }

    // Nothing of the form reaches a failure's text, and nothing is sent over
    // plain http to another host or without a password.
    void failuresHoldNoSecretAndRefuseUnsafeSends() {
        FakeSmsServer server;
        // The reply repeats the password, so an error text that quoted the body would give it away
        // and fail the search.
        server.body = "not json " + kPassword.toUtf8();
        SmsGateway gateway({.address = server.address()}, passwordOf(kPassword));
        const QString text = errorText(sendOnce(gateway)->error);
        QVERIFY(!text.isEmpty());
        for (const QString& secret : {kPassword, QStringLiteral("4321"), QStringLiteral("9121234567")})
            QVERIFY2(!text.contains(secret), qPrintable(text));

        // Plain http is accepted for the local server above but not for a named host, and that
        // counts as unreachable. A missing address or password counts as refused.
        SmsGateway plain({.address = QUrl(QStringLiteral("http://sms.example.com"))}, passwordOf(kPassword));
        QCOMPARE(sendOnce(plain)->outcome, SmsGateway::Outcome::unreachable);
        SmsGateway unset({}, passwordOf(kPassword));
        QCOMPARE(sendOnce(unset)->outcome, SmsGateway::Outcome::refused);
        SmsGateway noPassword({.address = server.address()}, passwordOf(std::nullopt));
        QCOMPARE(sendOnce(noPassword)->outcome, SmsGateway::Outcome::refused);
        // The one request is from the first send. The gateway without a password points at this
        // same running server, so the count proves that it stopped before sending.
        QCOMPARE(server.requests.size(), 1);
    }

    void settingsComeFromTheFileAndTheEnvironment() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            // The inner scope matters: QSettings writes its file at the latest when destroyed, and
            // read() opens that file next.
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("sms-gateway/address"), QStringLiteral("https://sms.example.com"));
            ini.setValue(QStringLiteral("sms-gateway/account"), QStringLiteral("9120000000"));
        }
        // Made empty and not from the system, so variables set on the machine can't change the
        // result.
        QProcessEnvironment environment;
        auto settings = SmsGatewaySettings::read(file, environment);
        QCOMPARE(settings.address, QUrl(QStringLiteral("https://sms.example.com")));
        QCOMPARE(settings.account, QStringLiteral("9120000000"));
        // The ini file names no template, so this is the built-in default.
        QCOMPARE(settings.loginTemplate, QStringLiteral("203364"));
        // Both variables win over what was there before: the address over the file's value, the
        // template over the default.
        environment.insert(QStringLiteral("TARVO_SMS_ADDRESS"), QStringLiteral("http://127.0.0.1:9"));
        environment.insert(QStringLiteral("TARVO_SMS_TEMPLATE"), QStringLiteral("1"));
        settings = SmsGatewaySettings::read(file, environment);
        QCOMPARE(settings.address, QUrl(QStringLiteral("http://127.0.0.1:9")));
        QCOMPARE(settings.loginTemplate, QStringLiteral("1"));
    }
};

TARVO_QTEST(SmsGatewayTest)
#include "sms_gateway_test.moc"
