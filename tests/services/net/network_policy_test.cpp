#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "screens/backup_screen/services/drive/google_drive_service.h"
#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "screens/user_screen/services/sms_gateway.h"
#include "services/memory_secure_store.h"
#include "services/secure_storage_service.h"
#include "support/fake_host.h"
#include "support/qt_test_main.h"
#include "support/stand_in_policies.h"
#include "support/test_store.h"

using namespace std::chrono_literals;
using services::net::Purpose;
using services::net::Reach;
using stand_in::FakeHost;
using stand_in::HostWatch;

namespace {

// The four outside clients, the drive's three kinds of request apart.
enum class Client { driveToken, driveCall, driveDownload, sms, notices, picture };

// What goes wrong in a run. plainHttp spoils the address and the others spoil the reply; none
// leaves both sound, which shows that the client succeeds under the same short limits.
enum class Fault { none, plainHttp, slowDrip, redirectElsewhere, redirectLoop, oversized };

// The largest reply a client may take in the fault test. The sound replies have to stay below it,
// and the oversized one is a single byte longer, 1025.
constexpr qint64 kCap = 1024;

// The lines Qt and the program print while it lives: an ended reply is
// never read, and an ordinary run prints nothing of its own.
struct PrintedLines {
    // Static because Qt takes a plain function as message handler: the lambda can capture nothing
    // and so cannot reach the object.
    static inline QStringList lines;
    QtMessageHandler previous;
    PrintedLines() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        lines.append(text);
    })) {
        // The list outlives the object, so lines from an earlier run would otherwise count against
        // this one.
        lines.clear();
    }
    // Puts back the handler found at construction. Until then the caught lines are not passed on
    // to it.
    ~PrintedLines() { qInstallMessageHandler(previous); }
};

template <class T>
bool settled(const QFuture<T>& future) {
    // qWaitFor() keeps handling events while it waits, which Qt's network replies need to make
    // progress. Eight seconds is far beyond the 0.4 s clock of the fault test, so running out
    // means that the call did not end.
    return QTest::qWaitFor([&] { return future.isFinished(); }, 8000);
}

template <class T>
QString failureOf(QFuture<T> future) {
    // A call that hangs gets a text of its own, since an empty one would read as success.
    if (!settled(future)) return QStringLiteral("(no end)");
    try {
        // Turning the future into QFuture<void> drops the result and keeps the exception, which
        // waitForFinished() throws again here. It no longer blocks, as the future has already
        // finished.
        QFuture<void>(future).waitForFinished();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Encodes a real image in memory, so that the picture client has something it can decode.
QByteArray png() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The path each client asks, and what a sound server answers there.
QByteArray pathOf(Client client) {
    // These paths are also the keys under which the replies are stored. The SMS and notice clients
    // are given the bare host and add the path themselves, so a path here must equal the one the
    // client builds, or the reply is not found.
    switch (client) {
    case Client::driveToken: return "/token";
    case Client::driveCall: return "/drive/v3/files";
    case Client::driveDownload: return "/drive/v3/files/id-1";
    case Client::sms: return "/api/SendSMS/BaseServiceNumber";
    case Client::notices: return "/db/notification/read_notice.php";
    case Client::picture: return "/p.png";
    }
    return {};
}

stand_in::Reply soundReply(Client client) {
    // Status 200 alone is not enough: the bodies also carry the fields by which a service tells
    // success, such as RetStatus 1 or success true.
    switch (client) {
    case Client::driveToken:
        return {200, R"({"access_token": "access-1", "token_type": "Bearer", "expires_in": 3599})"};
    case Client::driveCall: return {200, R"({"files": []})"};
    case Client::driveDownload: return {200, "zip", "application/octet-stream"};
    case Client::sms: return {200, R"({"RetStatus": 1})"};
    case Client::notices: return {200, R"({"success": true, "notification-list": []})"};
    case Client::picture: return {200, png(), "image/png"};
    }
    return {};
}

// The clients, each sent at its address on the stand-in (or `address` in
// its place) under short clocks and a small cap; the failure each reports.
struct Clients {
    // Held by reference, so the host must outlive this object.
    FakeHost& host;
    services::net::Policies policies;
    test_store::RecordedErrors recorded;
    services::SecureStorageService store{[] { return std::make_unique<services::MemorySecureStore>(); }};
    // Filled by the callback handed to the drive service. A failed sign-in ends with false and no
    // exception, so its reason has to be read from here.
    QStringList reported;

    // Gives the failure's text, or an empty string on success. A client that does not end in time
    // gives "(no end)", which matches no expected text and so fails the row in either case.
    QString run(Client client, const QUrl& address) {
        switch (client) {
        case Client::driveToken:
        case Client::driveCall:
        case Client::driveDownload: return drive(client, address);
        case Client::sms: return sms(address);
        case Client::notices: return notices(address);
        case Client::picture: return picture(address);
        }
        return {};
    }

    // Builds a drive client that can sign in without a user: with a refresh token in the store,
    // tryAutoLogin() asks the token address for a new access token. The token and the API
    // addresses are separate so that a fault can strike one while the other stays sound.
    std::unique_ptr<backup::GoogleDriveService> driveAt(const QUrl& token, const QUrl& api) {
        store.init();
        // QVERIFY leaves its function with a bare return, which a function returning a pointer
        // does not allow, so the checks sit in a lambda that returns nothing. A failed check ends
        // the lambda, not driveAt().
        [&] {
            QVERIFY(settled(store.write(QLatin1String(services::SecureStorageService::kAccessToken), "old")));
            QVERIFY(settled(store.write(QLatin1String(services::SecureStorageService::kRefreshToken), "refresh-0")));
        }();
        backup::DriveEndpoints endpoints;
        endpoints.token = token;
        endpoints.api = api;
        endpoints.clientId = QStringLiteral("client");
        // The error callback writes to `reported` through `this`, and the service is given the
        // store as well, so it must not outlive this object.
        return std::make_unique<backup::GoogleDriveService>(
            endpoints, store, [](const QUrl&) { return false; },
            [this](const std::exception_ptr&, const QString& text, const QString&, bool) { reported.append(text); },
            nullptr, policies);
    }

    QString drive(Client client, const QUrl& address) {
        // Keeps scheme, host and port and drops the path, so that the API's root can be set on the
        // same server.
        const QUrl base = address.adjusted(QUrl::RemovePath);
        if (client == Client::driveToken) {
            auto drive = driveAt(address, host.url("/drive/v3/"));
            QFuture<bool> signedIn = drive->tryAutoLogin();
            if (!settled(signedIn)) return QStringLiteral("(no end)");
            return signedIn.result() ? QString() : reported.join(QLatin1Char('\n'));
        }
        // For the other two kinds of request the token comes from the sound host, so the sign-in
        // succeeds and the fault meets the API request alone. A failed sign-in gets its own text,
        // so it cannot pass for the expected refusal.
        auto drive = driveAt(host.url("/token"), base.resolved(QUrl("/drive/v3/")));
        QFuture<bool> signedIn = drive->tryAutoLogin();
        if (!settled(signedIn) || !signedIn.result()) return QStringLiteral("(not signed in)");
        if (client == Client::driveCall) return failureOf(drive->listFolderContents(QStringLiteral("root")));
        QTemporaryDir folder;
        // The last segment of the path is the file's id: /drive/v3/files/id-1 gives id-1. It is
        // decoded first because the client encodes the id again when it builds the address.
        const QString id = address.path().section(QLatin1Char('/'), -1);
        return failureOf(drive->downloadFile(QUrl::fromPercentEncoding(id.toLatin1()), folder.filePath("b.tbrm"), {}));
    }

    QString sms(const QUrl& address) {
        user::SmsGateway gateway({.address = address.adjusted(QUrl::RemovePath)},
                                 [] { return QtFuture::makeReadyFuture(std::optional<QString>(QStringLiteral("pass"))); },
                                 nullptr, policies);
        // Empty until the callback runs, which tells "no answer yet" from an answer without an
        // error.
        std::optional<user::SmsGateway::Result> result;
        QObject context;
        gateway.send(QStringLiteral("9121234567"), QStringLiteral("4321"), QStringLiteral("1"), &context,
                     [&](const user::SmsGateway::Result& done) { result = done; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 8000)) return QStringLiteral("(no end)");
        if (!result->error) return {};
        try {
            std::rethrow_exception(result->error);
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
    }

    QString notices(const QUrl& address) {
        notice::BackendServices backend({.address = address.adjusted(QUrl::RemovePath)}, nullptr, policies);
        // The future shows only that the call has ended. Why it failed is read from the recorded
        // errors below.
        if (!settled(backend.readNotice(QStringLiteral("1")))) return QStringLiteral("(no end)");
        QStringList texts;
        // An entry without a text adds an empty line, and the caller looks for its expected words
        // anywhere in the joined text.
        for (const auto& entry : recorded.entries()) texts.append(QString::fromStdString(entry->errorText.value_or("")));
        return texts.join(QLatin1Char('\n'));
    }

    QString picture(const QUrl& address) {
        notice::NoticePictures pictures({}, nullptr, policies);
        // The callback comes on failure too, so this flag means "ended", not "shown". The reason
        // is asked for afterwards, by address.
        bool loaded = false;
        QObject context;
        pictures.load(address.toString(), &context, [&](const QImage&) { loaded = true; });
        if (!QTest::qWaitFor([&] { return loaded; }, 8000)) return QStringLiteral("(no end)");
        return pictures.failure(address.toString());
    }
};

}  // namespace

// Every outside call goes through one network layer: each client below is
// held to its purpose's rules, and a refusal names its reason.
class NetworkPolicyTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the other tests, so the watch is in place before a client opens
    // its first connection.
    void initTestCase() {
        test_store::prepare();
        HostWatch::install();
    }

    // Crosses the six clients with the six faults, 36 rows in all. An empty expected text stands
    // for success; otherwise it is a part of the message that the client must report.
    void everyClientIsHeldToItsPurposesRules_data() {
        QTest::addColumn<int>("clientColumn");
        QTest::addColumn<int>("faultColumn");
        QTest::addColumn<QString>("expected");
        const std::pair<Client, const char*> clients[] = {
            {Client::driveToken, "drive token"}, {Client::driveCall, "drive call"},
            {Client::driveDownload, "drive download"}, {Client::sms, "sms"},
            {Client::notices, "notices"}, {Client::picture, "picture"}};
        for (const auto& [client, name] : clients) {
            // A download is judged by the pauses between its bytes, the others by the time of the
            // whole answer, hence the two messages for a slow server. Both name 0.4 s, the 400 ms
            // that the test passes to the policies, so the two must change together.
            const bool transfer = client == Client::driveDownload;
            const int c = int(client);
            QTest::addRow("%s served", name) << c << int(Fault::none) << QString();
            QTest::addRow("%s over plain http elsewhere", name)
                << c << int(Fault::plainHttp) << QStringLiteral("must be reached over https");
            QTest::addRow("%s slow drip", name)
                << c << int(Fault::slowDrip)
                << (transfer ? QStringLiteral("nothing came from 127.0.0.1 for 0.4 s")
                             : QStringLiteral("127.0.0.1 gave no whole answer within 0.4 s"));
            QTest::addRow("%s redirected elsewhere", name)
                << c << int(Fault::redirectElsewhere)
                << QStringLiteral("127.0.0.1 sent the request on to another host (elsewhere.example)");
            QTest::addRow("%s redirected in a loop", name)
                << c << int(Fault::redirectLoop) << QStringLiteral("127.0.0.1 redirected too many times");
            QTest::addRow("%s oversized", name)
                << c << int(Fault::oversized) << QStringLiteral("is larger than %1 bytes").arg(kCap);
        }
    }

    void everyClientIsHeldToItsPurposesRules() {
        QFETCH(int, clientColumn);
        QFETCH(int, faultColumn);
        QFETCH(QString, expected);
        const auto client = Client(clientColumn);
        const auto fault = Fault(faultColumn);
        FakeHost host;
        // Drive clients sign in before their own request, so a sound token reply is stored first.
        // When the token request is the one under test, the spoiled reply stored further down
        // replaces it.
        host.replies["/token"] = soundReply(Client::driveToken);
        stand_in::Reply reply = soundReply(client);
        QUrl address = host.url(QString::fromLatin1(pathOf(client)));
        switch (fault) {
        case Fault::none: break;
        case Fault::plainHttp: address.setHost(QStringLiteral("service.example")); break;
        case Fault::slowDrip:
            // A transfer is timed by its pauses: a drip keeps it alive, a stall ends it.
            if (client == Client::driveDownload)
                reply.stallAfter = 1;
            else
                reply.dripMs = 50;
            // 200 bytes stay well under the cap of 1024, so it is the clock and not the size that
            // ends the request.
            reply.body = QByteArray(200, ' ');
            break;
        case Fault::redirectElsewhere:
            // Scheme and port stay the same, so the host's name is the one thing that can cause
            // the refusal.
            reply = {302, {}, "text/plain", "http://elsewhere.example:" + QByteArray::number(address.port()) + "/x"};
            break;
        // The reply sends the client back to the address it has just asked, where the same reply
        // waits, until the limit on redirects ends it.
        case Fault::redirectLoop: reply = {302, {}, "text/plain", address.toEncoded()}; break;
        case Fault::oversized: reply.body = QByteArray(kCap + 1, ' '); break;
        }
        host.replies[pathOf(client)] = reply;
        // The list is shared by all rows, so the hosts of an earlier row must go before the client
        // starts.
        HostWatch::hosts().clear();
        Clients clients{host, stand_in::policies(400ms, kCap)};
        PrintedLines printed;

        const QString failure = clients.run(client, address);

        // Success needs a branch of its own: contains() is true of an empty text, so any failure
        // would pass as the expected one.
        if (expected.isEmpty())
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        else
            QVERIFY2(failure.contains(expected), qPrintable(failure));
        for (const QString& reached : HostWatch::hosts()) QCOMPARE(reached, QStringLiteral("127.0.0.1"));
        QVERIFY2(PrintedLines::lines.isEmpty(), qPrintable(PrintedLines::lines.join(QLatin1Char('\n'))));
        // A drive client has still asked for its token here, so the check looks for the client's
        // own path and does not require that no request came.
        if (fault == Fault::plainHttp)
            for (const QByteArray& request : host.requests) QVERIFY2(!request.contains(pathOf(client)), request);
    }

    // An address a notice names is fetched only over https and only from a
    // public address; no connection is opened to any other.
    void picturesComeFromPublicHttpsAddressesOnly_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        const QString notPublic = QStringLiteral("is not a public address");
        QTest::newRow("plain http") << "http://pictures.example/p.png" << QStringLiteral("must be reached over https");
        QTest::newRow("a file") << "file:///etc/passwd" << QStringLiteral("not valid");
        for (const char* host : {"127.0.0.1", "127.8.8.8", "localhost", "[::1]", "10.1.2.3", "172.16.0.5",
                                 "192.168.1.10", "169.254.169.254", "[fe80::1]", "[fd00::1]", "[::ffff:192.168.0.1]",
                                 "100.64.0.1", "0.0.0.0", "[::]", "224.0.0.1",
                                 // IPv4 carried in IPv6: compatible, NAT64, 6to4, Teredo (client 127.0.0.1).
                                 "[::127.0.0.1]", "[64:ff9b::7f00:1]", "[2002:7f00:1::1]",
                                 "[2001:0:4136:e378:8000:63bf:80ff:fffe]"})
            QTest::addRow("%s", host) << QStringLiteral("https://%1/p.png").arg(QLatin1String(host)) << notPublic;
    }

    void picturesComeFromPublicHttpsAddressesOnly() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        HostWatch::hosts().clear();
        notice::NoticePictures pictures({});
        // A failure hands over a null image, so the optional tells "called with nothing" from "not
        // called yet".
        std::optional<QImage> loaded;
        QObject context;
        pictures.load(address, &context, [&](const QImage& image) { loaded = image; });
        QTRY_VERIFY_WITH_TIMEOUT(loaded.has_value(), 8000);
        QVERIFY(loaded->isNull());
        QVERIFY2(pictures.failure(address).contains(expected), qPrintable(pictures.failure(address)));
        // The refusal must come before the connection: an error message alone would not show that
        // the address was left alone.
        QVERIFY(HostWatch::hosts().isEmpty());
    }

    // Each range the rule names, at its first and last address and the
    // addresses just outside it; an IPv6 address that carries an IPv4 one
    // is judged by it too.
    void addressesAreJudgedByTheirRanges_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isPublic");
        const auto range = [](const char* name, const char* below, const char* first, const char* last, const char* above) {
            if (*below) QTest::addRow("%s: %s, just below", name, below) << QString::fromLatin1(below) << true;
            QTest::addRow("%s: %s, first", name, first) << QString::fromLatin1(first) << false;
            QTest::addRow("%s: %s, last", name, last) << QString::fromLatin1(last) << false;
            if (*above) QTest::addRow("%s: %s, just above", name, above) << QString::fromLatin1(above) << true;
        };
        range("this network 0.0.0.0/8", "", "0.0.0.0", "0.255.255.255", "1.0.0.0");
        range("private 10.0.0.0/8", "9.255.255.255", "10.0.0.0", "10.255.255.255", "11.0.0.0");
        range("shared 100.64.0.0/10", "100.63.255.255", "100.64.0.0", "100.127.255.255", "100.128.0.0");
        range("loopback 127.0.0.0/8", "126.255.255.255", "127.0.0.0", "127.255.255.255", "128.0.0.0");
        range("link-local 169.254.0.0/16", "169.253.255.255", "169.254.0.0", "169.254.255.255", "169.255.0.0");
        range("private 172.16.0.0/12", "172.15.255.255", "172.16.0.0", "172.31.255.255", "172.32.0.0");
        range("protocol 192.0.0.0/24", "191.255.255.255", "192.0.0.0", "192.0.0.255", "192.0.1.0");
        range("private 192.168.0.0/16", "192.167.255.255", "192.168.0.0", "192.168.255.255", "192.169.0.0");
        // A /15 leaves the last bit of the second byte free, so the range takes in both 198.18 and
        // 198.19.
        range("benchmarking 198.18.0.0/15", "198.17.255.255", "198.18.0.0", "198.19.255.255", "198.20.0.0");
        range("multicast and broadcast 224.0.0.0/3", "223.255.255.255", "224.0.0.0", "255.255.255.255", "");
        range("unspecified and loopback ::/127", "", "::", "::1", "");
        range("unique-local fc00::/7", "fbff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "fc00::", "fdff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
              "fe00::");
        // Ten fixed bits leave six free in the second byte, so the range runs from fe80 up to
        // febf.
        range("link-local fe80::/10", "fe7f:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "fe80::", "febf:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "");
        range("multicast ff00::/8", "", "ff00::", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "");
        range("IPv4-mapped, private 172.16.0.0/12", "::ffff:172.15.255.255", "::ffff:172.16.0.0", "::ffff:172.31.255.255",
              "::ffff:172.32.0.0");
        // IPv4 carried in IPv6, by the rules of the IPv4 address it reaches.
        const std::pair<const char*, bool> carried[] = {
            {"::127.0.0.1", false},         {"::8.8.8.8", true},       // compatible, ::/96
            {"64:ff9b::7f00:1", false},     {"64:ff9b::a00:1", false}, {"64:ff9b::808:808", true},  // NAT64
            {"64:ff9b:1::c0a8:1", false},                                                          // local NAT64
            // The local-use NAT64 prefix may be cut at /48, /56, /64 or /96: a private address at any of
            // those places (127.0.0.1, 10.0.0.1, 192.168.0.1) refuses it, though its last 32 bits are public.
            {"64:ff9b:1:7f00:0:100:808:808", false}, {"64:ff9b:1:a:0:1:808:808", false},
            {"64:ff9b:1:0:c0:a800:108:808", false},  {"64:ff9b:1:808:8:808:808:808", true},
            {"::ffff:0:7f00:1", false},     {"::ffff:0:a00:1", false}, {"::ffff:0:808:808", true},  // IPv4-translated
            {"2002:7f00:1::1", false},      {"2002:ac10::1", false},   {"2002:808:808::1", true},  // 6to4
            // Teredo: server 65.54.227.120 with client 127.0.0.1, 8.8.8.8; server 10.0.0.1 with client 8.8.8.8.
            {"2001:0:4136:e378:8000:63bf:80ff:fffe", false}, {"2001:0:4136:e378::f7f7:f7f7", true},
            {"2001:0:a00:1::f7f7:f7f7", false},
            {"2606:4700::1111", true},      {"93.184.216.34", true},   {"::ffff:93.184.216.34", true},
        };
        for (const auto& [address, isPublic] : carried) QTest::addRow("%s", address) << QString::fromLatin1(address) << isPublic;
    }
    void addressesAreJudgedByTheirRanges() {
        QFETCH(QString, address);
        QFETCH(bool, isPublic);
        const QHostAddress parsed(address);
        // Text that cannot be parsed gives a null address. Without this check a mistyped row could
        // pass as "not public" and test nothing.
        QVERIFY(!parsed.isNull());
        QCOMPARE(services::net::isPublicAddress(parsed), isPublic);
    }

    // What each purpose may take and how long it may wait, as the rules give
    // them: a raised cap or a longer clock is a change of rule, not of code.
    void everyPurposeHasItsCapAndClock_data() {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("reach");
        QTest::addColumn<int>("clock");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("cap");
        constexpr qint64 KiB = 1024, MiB = 1024 * KiB, GiB = 1024 * MiB;
        const auto whole = int(services::net::Clock::wholeRequest), pauses = int(services::net::Clock::inactivity);
        // Pictures come from addresses that a notice names, so they alone need a public https
        // host; the others may also reach this machine.
        const auto secure = int(Reach::secureOrLoopback), outside = int(Reach::publicHttps);
        QTest::newRow("drive token") << int(Purpose::driveToken) << secure << whole << 30 << 64 * KiB;
        QTest::newRow("drive call") << int(Purpose::driveCall) << secure << whole << 30 << 4 * MiB;
        QTest::newRow("drive transfer") << int(Purpose::driveTransfer) << secure << pauses << 30 << 4 * GiB;
        QTest::newRow("sms gateway") << int(Purpose::smsGateway) << secure << whole << 20 << 64 * KiB;
        QTest::newRow("notice list") << int(Purpose::noticeList) << secure << whole << 10 << 1 * MiB;
        QTest::newRow("notice picture") << int(Purpose::noticePicture) << outside << whole << 20 << 2 * MiB;
    }
    void everyPurposeHasItsCapAndClock() {
        QFETCH(int, purpose);
        QFETCH(int, reach);
        QFETCH(int, clock);
        QFETCH(int, seconds);
        QFETCH(qint64, cap);
        const auto policy = services::net::Policy::of(Purpose(purpose));
        QCOMPARE(int(policy.reach), reach);
        QCOMPARE(int(policy.clock), clock);
        QCOMPARE(policy.time, std::chrono::milliseconds(seconds * 1000));
        QCOMPARE(policy.replyCap, cap);
        // The same for each purpose, so it has no column.
        QCOMPARE(policy.redirects, 5);
    }

    // An id is one segment of the path, whatever it holds: it never reaches
    // another path of the same host.
    void aFileIdStaysInItsSegment_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("climbing") << "../../../upload/drive/v3/files/zzz" << QStringLiteral("status 404");
        QTest::newRow("a query") << "x?alt=media&fields=*" << QStringLiteral("status 404");
        // Percent-encoding leaves dots as they are, so ".." would still climb a level, and an
        // empty id would address the folder of files itself. Escaping cannot help with these two,
        // so they must be refused before a request is sent.
        QTest::newRow("dot dot") << ".." << QStringLiteral("a file id that cannot stand in an address");
        QTest::newRow("empty") << "" << QStringLiteral("a file id that cannot stand in an address");
    }

    void aFileIdStaysInItsSegment() {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        FakeHost host;
        host.replies["/token"] = soundReply(Client::driveToken);
        // Answers the requests other than the token's. A status of 404 in the failure thus shows
        // that the request did reach the host.
        host.reply = {404, R"({"error": {"message": "no such file"}})"};
        Clients clients{host, stand_in::policies(2000ms)};
        auto drive = clients.driveAt(host.url("/token"), host.url("/drive/v3/"));
        QVERIFY(settled(drive->tryAutoLogin()));
        QTemporaryDir folder;
        // The three calls run one after another, since failureOf() waits for each to end before
        // the next begins.
        for (const QString& failure :
             {failureOf(drive->downloadFile(id, folder.filePath("b.tbrm"), {})), failureOf(drive->deleteFile(id)),
              failureOf(drive->getShareLink(id))})
            QVERIFY2(failure.contains(expected), qPrintable(failure));
        // Past the token: each request names the file by its id, whole, in one segment.
        const QByteArray segment = "/drive/v3/files/" + QUrl::toPercentEncoding(id);
        // An id that can be sent gives four requests, the token and one for each call. A refused
        // id leaves the token's alone.
        QCOMPARE(host.requests.size(), expected.startsWith(QLatin1String("status")) ? 4 : 1);
        for (const QByteArray& request : host.requests.mid(1)) {
            // The second word of the request line is its target, as in "GET /path HTTP/1.1". For
            // the climbing id it must hold "..%2F..%2F", with the slashes still encoded; a decoded
            // slash would split the id into several segments.
            const QByteArray target = request.split(' ').value(1);
            QVERIFY2(target == segment || target.startsWith(segment + '?') || target == segment + "/permissions",
                     request);
        }
        // A download that failed must not leave a file behind under the name it was given.
        QVERIFY(!QFileInfo::exists(folder.filePath("b.tbrm")));
    }
};

TARVO_QTEST(NetworkPolicyTest)
#include "network_policy_test.moc"
