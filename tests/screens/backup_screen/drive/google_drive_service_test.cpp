#include <QCryptographicHash>
#include <QProcessEnvironment>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "drive_rig.h"
#include "services/ready_futures.h"
#include "services/files/whole_file.h"
#include "services/secure_store_error.h"
#include "support/failing_disk.h"
#include "support/qt_test_main.h"

using namespace backup;
using namespace drive_fake;
using services::SecureStorageService;

namespace {

// A browser that goes to the redirect address with `request` built from what
// the sign-in page would hand it, and keeps the listener's answer.
struct Browser {
    // The default is a good answer: it repeats the state it was given and carries the code the
    // fake accepts. A test replaces it before the visit to send something else.
    std::function<QByteArray(const QString& state)> request = [](const QString& state) {
        return "GET /?state=" + state.toUtf8() + "&code=the-code&scope=x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    };
    // The last address the service asked to open. It stays empty if a sign-in is refused before it
    // gets that far.
    QUrl opened;
    QByteArray answer;
    // When false the opener only notes the address; the test then calls visit() itself or lets the
    // sign-in run out.
    bool go = true;

    // The function keeps a pointer to this Browser, so the Browser must outlive a service that may
    // still call it. It reports success even when no visit follows, as a real browser does whose
    // user never answers.
    LoopbackSignIn::Opener opener() {
        return [this](const QUrl& address) {
            opened = address;
            if (go) visit();
            return true;
        };
    }
    // The address sits percent-encoded inside another address's query. Full decoding turns %3A and
    // %2F back into a colon and a slash, without which host and port could not be read.
    QUrl redirect() const {
        return QUrl(QUrlQuery(opened).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    }
    // Only starts the connection and returns. The opener is called from inside the service, on the
    // thread that also serves the listener, so blocking here would keep the listener from ever
    // answering. The signals are connected before the call to connect, and the socket deletes
    // itself once the connection is closed.
    void visit() {
        auto* socket = new QTcpSocket;
        // Appended, because an answer may arrive in several pieces.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::connected, socket,
                         [this, socket, state = QUrlQuery(opened).queryItemValue(QStringLiteral("state"))] {
                             socket->write(request(state));
                         });
        socket->connectToHost(redirect().host(), quint16(redirect().port()));
    }
    // Another program on this computer (a port scanner, say) that sends the
    // start of a request and hangs up.
    void hangUpHalfWay() {
        // Uses blocking waits, which work because the system completes the connection for a
        // listening port before the listener accepts it. The first pause runs the event loop so
        // that the listener reads the half request before the connection closes.
        QTcpSocket caller;
        caller.connectToHost(redirect().host(), quint16(redirect().port()));
        QVERIFY(caller.waitForConnected(2000));
        caller.write("GET /?sta");
        QVERIFY(caller.waitForBytesWritten(2000));
        QTest::qWait(50);
        caller.disconnectFromHost();
        QTest::qWait(50);  // the listener sees the hang-up and lets the socket go
    }
};

// A secure store whose writes wait until the test lets them finish, well or
// badly.
class HeldSecureStore final : public services::SecureStoreBackend {
public:
    // Looked at when a write ends and not when it begins, so it decides the outcome of held writes
    // too.
    bool fails = false;

    QFuture<std::optional<QString>> read(const QString&) override { return services::readyFuture(std::optional<QString>()); }
    // Before release() a write gets a started but unfinished future. After it, writes end at once:
    // a caller that stores its second token only when the first is done would otherwise wait for
    // ever on a promise nobody finishes.
    QFuture<void> write(const QString&, const QString&) override {
        if (released_) return finished();
        // The vector may move its promises as it grows. The futures already handed out stay valid,
        // because they refer to the shared state and not to the promise object.
        held_.emplace_back();
        held_.back().start();
        return held_.back().future();
    }
    QFuture<void> remove(const QString&) override { return services::readyFuture(); }
    void release() {
        // Set before the loop. Finishing a promise can run the caller's next step right away, and
        // if that writes again it must not add to held_ while the loop walks over it.
        released_ = true;
        for (QPromise<void>& promise : held_) {
            // The exception has to be set before finish(), since a finished promise takes no more
            // results.
            if (fails) promise.setException(std::make_exception_ptr(services::SecureStoreError("the key ring is locked")));
            promise.finish();
        }
        held_.clear();
    }

private:
    // The outcome for a write that comes after release(), the same as the one the held writes got.
    QFuture<void> finished() {
        if (!fails) return services::readyFuture();
        return services::failedFuture<void>(std::make_exception_ptr(services::SecureStoreError("the key ring is locked")));
    }
    bool released_ = false;
    std::vector<QPromise<void>> held_;
};

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so no tokens,
// files or recorded requests carry over from one to the next.
class GoogleDriveServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DriveRig> rig;
    // Borrowed from the rig, like `store`, and valid until the next init() replaces the rig.
    FakeGoogle* fake = nullptr;
    SecureStorageService* store = nullptr;
    std::unique_ptr<Browser> browser;

    // A test that needs other endpoints changes a copy of fake->endpoints() and passes it in. Two
    // services made in one test share the store and the browser, which is how a later one sees the
    // tokens an earlier one kept.
    std::unique_ptr<GoogleDriveService> service(std::optional<DriveEndpoints> endpoints = std::nullopt) {
        return rig->service(browser->opener(), endpoints);
    }
    std::optional<QString> stored(const char* key) { return rig->stored(key); }
    void storeTokens(const QString& access, const QString& refresh) { rig->storeTokens(access, refresh); }
    // Gets in by renewing stored tokens and not through the browser, so a test that starts with it
    // already has one token request on record.
    std::unique_ptr<GoogleDriveService> signedIn() { return rig->signedIn(); }

private slots:
    void init() {
        // The two pointers below have to be set again each time, because the old rig and what they
        // pointed to are destroyed here.
        rig = std::make_unique<DriveRig>();
        fake = &rig->fake;
        store = &rig->store;
        browser = std::make_unique<Browser>();
    }
    // Runs after a failed test as well.
    void cleanup() { rig->verifyClean(); }

    // Follows a whole sign-in: the address opened in the browser, the trade of the code, the page
    // the browser gets, the stored tokens and the closed listener.
    void signInTradesTheCodeAndStoresTheTokens() {
        auto drive = service();
        QVERIFY(await(drive->_loginWindows()));
        QVERIFY(drive->signedIn());

        const QUrlQuery asked(browser->opened);
        QCOMPARE(browser->opened.path(), QStringLiteral("/auth"));
        QCOMPARE(asked.queryItemValue("client_id"), fake->endpoints().clientId);
        QCOMPARE(asked.queryItemValue("response_type"), QStringLiteral("code"));
        QCOMPARE(asked.queryItemValue("code_challenge_method"), QStringLiteral("S256"));
        QCOMPARE(asked.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("https://www.googleapis.com/auth/drive.file"));
        const QUrl redirect(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QCOMPARE(redirect.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(redirect.port() > 0);
        // The state ties the browser's answer to this sign-in; an answer with another state must
        // be refused.
        QCOMPARE(asked.queryItemValue("state").size(), 32);

        const auto trades = fake->requestsTo(QStringLiteral("/token"));
        // A code is good for one trade, so it may be sent only once.
        QCOMPARE(trades.size(), 1);
        QCOMPARE(trades[0].headers.value("content-type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        const QUrlQuery form = trades[0].form();
        QCOMPARE(form.queryItemValue("grant_type"), QStringLiteral("authorization_code"));
        QCOMPARE(form.queryItemValue("client_secret"), QStringLiteral("secret-of-the-client"));
        // OAuth wants the same redirect address in the trade as in the sign-in request, port
        // included, or the server refuses the code.
        QCOMPARE(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), redirect.toString());
        const QString verifier = form.queryItemValue("code_verifier", QUrl::FullyDecoded);
        QCOMPARE(verifier.size(), 128);
        // The challenge is the SHA-256 of the verifier in URL-safe base64 without padding: 32
        // bytes become 43 characters. The address shows only this hash, and the verifier itself
        // goes to the token endpoint, so someone who sees the code in the browser cannot trade it.
        const QByteArray challenge = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        QCOMPARE(asked.queryItemValue("code_challenge"), QString::fromLatin1(challenge));

        QTRY_VERIFY(browser->answer.contains("Authorization successful."));
        QVERIFY(browser->answer.startsWith("HTTP/1.1 200"));
        QVERIFY(browser->answer.contains("Content-Type: text/html; charset=UTF-8"));
        QVERIFY(browser->answer.contains("This window can be closed now."));
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::optional(fake->accessToken));
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(fake->refreshToken));
        // The listener is gone once the sign-in ends.
        QTcpSocket late;
        // Connecting to the old port must fail, which shows that the listener was closed and not
        // just left unread.
        late.connectToHost(QStringLiteral("127.0.0.1"), quint16(redirect.port()));
        QVERIFY(!late.waitForConnected(1000));
    }

    // Each row is a good answer with one thing wrong, so a refusal can only come from that one
    // thing. STATE is replaced with the real state when the browser calls.
    void signInRefusesAnyOtherAnswer_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addRow("wrong state") << QByteArray("GET /?state=other&code=the-code HTTP/1.1\r\n\r\n");
        QTest::addRow("error reply") << QByteArray("GET /?state=STATE&error=access_denied HTTP/1.1\r\n\r\n");
        QTest::addRow("no code") << QByteArray("GET /?state=STATE&code= HTTP/1.1\r\n\r\n");
        QTest::addRow("a POST") << QByteArray("POST /?state=STATE&code=the-code HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
        QTest::addRow("another path") << QByteArray("GET /favicon.ico?state=STATE&code=the-code HTTP/1.1\r\n\r\n");
    }
    void signInRefusesAnyOtherAnswer() {
        QFETCH(QByteArray, request);
        browser->request = [request](const QString& state) {
            return QByteArray(request).replace("STATE", state.toUtf8());
        };
        // Stands for an earlier sign-in. The refused one must leave it in place, and must end as
        // false and not as an exception.
        storeTokens(QStringLiteral("kept"), QString());
        auto drive = service();
        QVERIFY(!await(drive->_loginWindows()));
        QVERIFY(!drive->signedIn());
        QTRY_VERIFY(browser->answer.startsWith("HTTP/1.1 500"));
        // The answer is judged before the trade: a refused code never goes to the token endpoint.
        QVERIFY(fake->requestsTo(QStringLiteral("/token")).isEmpty());
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::optional(QStringLiteral("kept")));
    }

    void signInEndsOnTimeOutAndCancel() {
        // Nobody answers in this test, so a sign-in can end only by its own clock or by a cancel.
        browser->go = false;
        DriveEndpoints endpoints = fake->endpoints();
        endpoints.signInTimeout = std::chrono::milliseconds(200);
        auto drive = service(endpoints);
        QVERIFY(!await(drive->_loginWindows()));
        auto cancelled = service();
        auto future = cancelled->_loginWindows();
        // Cancelled right after the start, with the listener already open. The second sign-in has
        // overwritten browser->opened, so the port tried below is the cancelled one's.
        cancelled->cancelSignIn();
        QVERIFY(!await(future));
        const QUrl redirect(QUrlQuery(browser->opened).queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QTcpSocket late;
        late.connectToHost(QStringLiteral("127.0.0.1"), quint16(redirect.port()));
        QVERIFY(!late.waitForConnected(1000));
    }

    void aCallerThatHangsUpMidRequestIsNeverAnswered_data() {
        QTest::addColumn<QString>("then");
        QTest::addRow("a good answer") << "good";
        QTest::addRow("the time-out") << "time-out";
        QTest::addRow("a wrong state") << "wrong state";
    }
    // A half request is no answer: it must neither end the sign-in nor use up the listener. With
    // "good" the later visit still succeeds, with "wrong state" it is refused, and with "time-out"
    // nobody comes and the 300 ms clock ends the wait.
    void aCallerThatHangsUpMidRequestIsNeverAnswered() {
        QFETCH(QString, then);
        browser->go = false;
        DriveEndpoints endpoints = fake->endpoints();
        if (then == "time-out") endpoints.signInTimeout = std::chrono::milliseconds(300);
        if (then == "wrong state")
            browser->request = [](const QString&) { return QByteArray("GET /?state=other&code=the-code HTTP/1.1\r\n\r\n"); };
        auto drive = service(endpoints);
        auto future = drive->_loginWindows();
        // Reads the address without waiting, so it relies on _loginWindows() having called the
        // opener by the time it returns.
        browser->hangUpHalfWay();
        if (then != "time-out") browser->visit();
        QCOMPARE(await(future), then == "good");
        QCOMPARE(drive->signedIn(), then == "good");
        if (then == "good") QTRY_VERIFY(browser->answer.contains("Authorization successful."));
        if (then == "wrong state") QTRY_VERIFY(browser->answer.startsWith("HTTP/1.1 500"));
    }

    // The browser hears of success only once the tokens are kept, and of a
    // failure when they could not be.
    void theBrowserIsAnsweredAfterTheTokensAreStored_data() {
        QTest::addColumn<bool>("storeFails");
        QTest::addRow("stored") << false;
        QTest::addRow("not stored") << true;
    }
    void theBrowserIsAnsweredAfterTheTokensAreStored() {
        QFETCH(bool, storeFails);
        // The backend belongs to heldStore through the unique_ptr its factory returns; the raw
        // pointer is kept only for release(). The factory must run just once, as a second call
        // would give the same object two owners.
        auto* held = new HeldSecureStore;
        held->fails = storeFails;
        SecureStorageService heldStore([held] { return std::unique_ptr<services::SecureStoreBackend>(held); });
        heldStore.init();
        // Built by hand and not by the rig, because it needs the held store. The recorder ignores
        // what it is told, so the failing row leaves nothing in the rig's entries.
        GoogleDriveService drive(fake->endpoints(), heldStore, browser->opener(),
                                 [](const std::exception_ptr&, const QString&, const QString&, bool) {});
        auto future = drive._loginWindows();
        // The trade has been asked for and the pause gives its reply time to arrive. From then on
        // only the held write keeps the sign-in open, so neither the future nor the browser may
        // have an answer yet.
        QTRY_COMPARE(fake->requestsTo(QStringLiteral("/token")).size(), 1);
        QTest::qWait(100);
        QVERIFY(!future.isFinished());
        QVERIFY(browser->answer.isEmpty());
        held->release();
        // A store that fails turns a successful trade into a failed sign-in: tokens that were not
        // kept would be gone at the next start.
        QCOMPARE(await(future), !storeFails);
        if (storeFails)
            QTRY_VERIFY(browser->answer.contains("Authorization failed."));
        else
            QTRY_VERIFY(browser->answer.contains("Authorization successful."));
    }

    void aSignInWithoutRefreshTokenStoresAnEmptyOne() {
        fake->grantsRefreshToken = false;
        QVERIFY(await(service()->_loginWindows()));
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(QString()));
        // With no refresh token to send, auto-login must say false without asking the server, so
        // the request count may not move. The access token stays in the store.
        const qsizetype before = fake->requests.size();
        QVERIFY(!await(service()->tryAutoLogin()));
        QCOMPARE(fake->requests.size(), before);
        QCOMPARE(stored(SecureStorageService::kAccessToken).has_value(), true);
    }

    // signedIn() has already done the work, so the test reads what it left behind. value(0) gives
    // an empty request if none was sent, which fails the comparison and does not crash.
    void autoLoginRenewsAndStoresTheAccessToken() {
        auto drive = signedIn();
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::optional(fake->accessToken));
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(fake->refreshToken));
        const QUrlQuery form = fake->requestsTo(QStringLiteral("/token")).value(0).form();
        QCOMPARE(form.queryItemValue("grant_type"), QStringLiteral("refresh_token"));
        QVERIFY(rig->entries.isEmpty());
    }

    void aRefusedRefreshTokenIsDeletedAndRecorded() {
        // Not the token the fake knows, so the token endpoint refuses it. Such a refusal is final:
        // asking again with the same token would fail each time, and both tokens are deleted.
        storeTokens(QStringLiteral("old"), QStringLiteral("refresh-dead"));
        auto drive = service();
        QVERIFY(!await(drive->tryAutoLogin()));
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::nullopt);
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::nullopt);
        QCOMPARE(rig->entries.size(), 1);
        QCOMPARE(rig->entries[0].title, QStringLiteral("Auto-login failed"));
        // Auto-login runs without the user asking for it, so its failure is recorded but not
        // shown.
        QVERIFY(!rig->entries[0].shown);
        QVERIFY(rig->entries[0].text.contains(QStringLiteral("invalid_grant")));
    }

    void aServerThatIsDownKeepsTheTokens() {
        storeTokens(QStringLiteral("old"), fake->refreshToken);
        DriveEndpoints endpoints = fake->endpoints();
        // Nothing listens there. A connection that fails says nothing about whether the tokens are
        // good, so they must survive, unlike after a refusal by the server. The failure is still
        // recorded.
        endpoints.token = drive_fake::deadAddress();
        QVERIFY(!await(service(endpoints)->tryAutoLogin()));
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::optional(QStringLiteral("old")));
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(fake->refreshToken));
        QCOMPARE(rig->entries.size(), 1);
    }

    void halfStoredTokensAnswerFalseAndStay() {
        // Auto-login needs both tokens. With one missing it answers false before any request and
        // leaves the other as it was.
        storeTokens(QString(), fake->refreshToken);
        QVERIFY(!await(service()->tryAutoLogin()));
        QVERIFY(fake->requests.isEmpty());
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(fake->refreshToken));
    }

    void anExpiredTokenIsRenewedOnceAndTheCallSentAgain() {
        auto drive = signedIn();
        fake->addFile(QStringLiteral("a.zip"), QStringLiteral("root"), QDateTime::currentDateTimeUtc());
        // The fake now expects another token and answers 401 to the one the service holds. The
        // service renews and asks again, hence two list requests for one call, and the newly
        // issued token is the one stored.
        fake->accessToken = QStringLiteral("access-elsewhere");  // the held one has run out
        QCOMPARE(await(drive->listFolderContents(QStringLiteral("root"))).size(), 1);
        QCOMPARE(fake->requestsTo(QStringLiteral("/drive/v3/files")).size(), 2);
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::optional(fake->accessToken));
        // A second 401 after the renewal is the caller's.
        fake->script = [](const drive_fake::Request& request) -> std::optional<drive_fake::Reply> {
            if (request.path.startsWith(QLatin1String("/drive"))) return drive_fake::Reply{401, "{}"};
            return std::nullopt;
        };
        QVERIFY(failureOf(drive->listFolderContents(QStringLiteral("root"))).contains(QStringLiteral("401")));
    }

    void listingReadsEveryPage() {
        auto drive = signedIn();
        // Eight files in pages of three come as 3, 3 and 2. The fake names a page by where it
        // starts, so the last request asks for "page-6".
        fake->pageSize = 3;
        const QString folder = fake->addFolder(QStringLiteral("backups"));
        QCOMPARE(await(drive->listFolderContents(folder)).size(), 0);
        for (int i = 0; i < 8; ++i)
            fake->addFile(QStringLiteral("b%1.zip").arg(i), folder, QDateTime::currentDateTimeUtc().addSecs(i));
        const auto listed = await(drive->listFolderContents(folder));
        QCOMPARE(listed.size(), 8);
        QVERIFY(listed[0].modifiedTime.has_value());
        // The default content of a fake file is "zip", three bytes long.
        QCOMPARE(listed[0].size, std::optional<qint64>(3));
        const auto q = fake->requestsTo(QStringLiteral("/drive/v3/files")).last().query;
        QCOMPARE(q.queryItemValue("q", QUrl::FullyDecoded), "'" + folder + "' in parents and trashed=false");
        QCOMPARE(q.queryItemValue("pageToken"), QStringLiteral("page-6"));
    }

    // Listing throws when signed out, while the two lookups answer "none" and "no". A caller
    // cannot tell from a lookup alone whether the folder is missing or nobody is signed in. None
    // of the three sends a request.
    void signedOutCallsFail() {
        auto drive = service();
        QCOMPARE(failureOf(drive->listFolderContents(QStringLiteral("root"))), QStringLiteral("User not signed in"));
        QCOMPARE(await(drive->findFolderByName(QStringLiteral("x"), QStringLiteral("root"))), std::nullopt);
        QVERIFY(!await(drive->folderExists(QStringLiteral("x"))));
        QVERIFY(fake->requests.isEmpty());
    }

    void foldersAreFoundMadeAndTested() {
        auto drive = signedIn();
        const QString quirky = QStringLiteral("shop's \\ backups");
        QCOMPARE(await(drive->findFolderByName(quirky, QStringLiteral("root"))), std::nullopt);
        const QString made = await(drive->createFolder(quirky, QStringLiteral("root")));
        QCOMPARE(fake->files[made].mimeType, QStringLiteral("application/vnd.google-apps.folder"));
        QCOMPARE(await(drive->findFolderByName(quirky, QStringLiteral("root"))), std::optional(made));
        QVERIFY(fake->requestsTo(QStringLiteral("/drive/v3/files"))
                    .first()
                    .query.queryItemValue("q", QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("'root' in parents and name = 'shop\\'s \\\\ backups'")));
        QVERIFY(await(drive->folderExists(made)));
        QVERIFY(!await(drive->folderExists(QStringLiteral("dead-id"))));
        // A folder that cannot be made is shown and recorded.
        QCOMPARE(failureOf(drive->createFolder(QStringLiteral("x"), QStringLiteral("dead-id"))),
                 QStringLiteral("Failed to create folder"));
        // Just one entry, from the folder that could not be made. The folderExists() call on an
        // unknown id above answered false without recording anything.
        QCOMPARE(rig->entries.size(), 1);
        QCOMPARE(rig->entries[0].title, QStringLiteral("Error creating folder"));
        QVERIFY(rig->entries[0].shown);
    }

    void uploadAndDownloadRoundTrip() {
        QTemporaryDir dir;
        auto drive = signedIn();
        const QString folder = fake->addFolder(QStringLiteral("backups"));
        // 300 KiB, with one byte that differs from the rest, so that shifted or reordered content
        // would not compare equal.
        QByteArray content(300 * 1024, 'z');
        content[7] = 'A';
        QFile local(dir.filePath(QStringLiteral("tarvo-full.zip")));
        QVERIFY(local.open(QIODevice::WriteOnly) && local.write(content) == content.size());
        local.close();
        QList<double> sent;
        const auto id = await(drive->uploadFile(local.fileName(), QStringLiteral("tarvo-full.zip"), folder,
                                                [&](double f) { sent.append(f); }));
        QVERIFY(id.has_value());
        QCOMPARE(fake->files[*id].name, QStringLiteral("tarvo-full.zip"));
        QCOMPARE(fake->files[*id].parent, folder);
        QCOMPARE(fake->files[*id].content, content);
        QVERIFY(!sent.isEmpty());
        // The last report must be exactly 1.0, or a progress bar would stop short of its end.
        QCOMPARE(sent.last(), 1.0);

        QList<double> received;
        const QString target = dir.filePath(QStringLiteral("back.zip"));
        QCOMPARE(await(drive->downloadFile(*id, target, [&](double f) { received.append(f); })), target);
        QFile back(target);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), content);
        QCOMPARE(received.last(), 1.0);
        // Progress may repeat a value but must not go back.
        QVERIFY(std::is_sorted(received.begin(), received.end()));

        // The same name again keeps the first file and takes the next free name.
        const QString second = await(drive->downloadFile(*id, target, {}));
        QCOMPARE(second, dir.filePath(QStringLiteral("back (2).zip")));
        QFile again(second);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), content);
        // Both "back.zip" and "back (2).zip" are taken by now, so the number goes on to 3. An
        // empty progress callback is allowed.
        QCOMPARE(await(drive->downloadFile(*id, target, {})), dir.filePath(QStringLiteral("back (3).zip")));
    }

    // A name is taken as it stands: "%1" and "%2" in it are no place holders.
    void aNameWithPercentSignsTakesTheNextFreeNameAsItStands() {
        QTemporaryDir dir;
        auto drive = signedIn();
        const QString id = fake->addFile(QStringLiteral("x%1.tbrm"), QStringLiteral("root"), {}, "zip");
        for (const QString& name : {QStringLiteral("x%1.tbrm"), QStringLiteral("%2 %1%3.tar.gz")}) {
            const QString target = dir.filePath(name);
            QCOMPARE(await(drive->downloadFile(id, target, {})), target);
            const QFileInfo info(name);
            // The number goes before the first dot. "x%1.tbrm" becomes "x%1 (2).tbrm", and "%2
            // %1%3.tar.gz" becomes "%2 %1%3 (2).tar.gz". The expected name is joined with +
            // because arg() would replace the percent signs in it.
            QCOMPARE(await(drive->downloadFile(id, target, {})),
                     dir.filePath(info.baseName() + QStringLiteral(" (2).") + info.completeSuffix()));
        }
    }

    void aBrokenDownloadLeavesNoFile() {
        QTemporaryDir dir;
        auto drive = signedIn();
        const QString id = fake->addFile(QStringLiteral("a.zip"), QStringLiteral("root"), {}, QByteArray(100000, 'x'));
        fake->script = [](const drive_fake::Request& request) -> std::optional<drive_fake::Reply> {
            if (request.query.hasQueryItem(QStringLiteral("alt")))
                return drive_fake::Reply{200, QByteArray(100000, 'x'), "application/octet-stream", 40000};
            return std::nullopt;
        };
        const QString fresh = dir.filePath(QStringLiteral("fresh.zip"));
        QVERIFY(!failureOf(drive->downloadFile(id, fresh, {})).isEmpty());
        QVERIFY(!QFile::exists(fresh));
        const QString earlier = dir.filePath(QStringLiteral("earlier.zip"));
        QFile old(earlier);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier") == 7);
        old.close();
        // A file from before has the wanted name. The failed download must not have touched it, so
        // its seven bytes are read back.
        QVERIFY(!failureOf(drive->downloadFile(id, earlier, {})).isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
        // A folder cannot be downloaded.
        fake->script = nullptr;
        // With the script gone the emulation answers again, and it refuses the content of a folder
        // with 403.
        const QString folder = fake->addFolder(QStringLiteral("sub"));
        QVERIFY(failureOf(drive->downloadFile(folder, fresh, {})).contains(QStringLiteral("403")));
        QVERIFY(!QFile::exists(fresh));
    }

    // On a disk that takes no more, a download is not taken for written,
    // whether it fails on a chunk or only in its last flush: it fails with
    // its cause and leaves no file.
    void aDownloadOnAFullDiskFailsWithItsCause() {
        QTemporaryDir dir;
        auto drive = signedIn();
        // The 100 bytes can wait in a buffer until the last flush, while 300 KiB has to be written
        // on the way, so the two sizes reach the two places where a write can fail.
        for (const qsizetype size : {qsizetype(100), qsizetype(300 * 1024)}) {
            const QString id = fake->addFile(QStringLiteral("a.zip"), QStringLiteral("root"), {}, QByteArray(size, 'x'));
            std::optional<std::error_code> cause;
            {
                // Limited to this block: the disk works again before the checks below run and
                // before the directory is cleaned up.
                const FailingDisk disk;
                auto download = drive->downloadFile(id, dir.filePath(QStringLiteral("a.zip")), {});
                // A failing QTRY macro returns from the function it stands in. Inside the lambda
                // that is only the lambda, so the code after it still runs.
                [&] { QTRY_VERIFY_WITH_TIMEOUT(download.isFinished(), 8000); }();
                try {
                    // Waiting on the future throws the exception stored in it, which is how the
                    // cause gets out.
                    QFuture<void>(download).waitForFinished();
                } catch (const services::FileNotSaved& e) {
                    cause = e.code();
                } catch (...) {
                }
            }
            // `cause` stays empty if the download succeeded or threw something else, and an empty
            // optional is not equal to any code, so both cases fail here.
            QVERIFY(cause == std::make_error_code(std::errc::file_too_large));
            // Hidden files count as well, so a temporary file left under a dot name would be
            // found.
            QVERIFY(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden));
        }
    }

    void deletingAndSharing() {
        auto drive = signedIn();
        const QString id = fake->addFile(QStringLiteral("a.zip"), QStringLiteral("root"), {});
        // Asking for the link also has to open the file to others: the request recorded below
        // grants reading to anyone who has the link.
        QCOMPARE(await(drive->getShareLink(id)), std::optional("https://drive.example/" + id));
        const QJsonObject permission =
            QJsonDocument::fromJson(fake->requestsTo("/drive/v3/files/" + id + "/permissions").value(0).body).object();
        QCOMPARE(permission.value("type").toString(), QStringLiteral("anyone"));
        QCOMPARE(permission.value("role").toString(), QStringLiteral("reader"));
        QVERIFY(failureOf(drive->deleteFile(id)).isEmpty());
        QVERIFY(!fake->files.contains(id));
        // The file is already gone, so a second delete fails, and the message must say which
        // action it was.
        QVERIFY(failureOf(drive->deleteFile(id)).startsWith(QStringLiteral("Failed to delete file: ")));
    }

    void logoutDeletesTheTokensAndKeepsTheFolder() {
        auto drive = signedIn();
        // Written straight into the store, to give a logout that clears too much something to
        // delete. Only the sign-in data may go.
        await(store->write(QLatin1String(SecureStorageService::kFolderId), QStringLiteral("folder")));
        await(drive->logout());
        QVERIFY(!drive->signedIn());
        QCOMPARE(stored(SecureStorageService::kAccessToken), std::nullopt);
        QCOMPARE(stored(SecureStorageService::kFolderId), std::optional(QStringLiteral("folder")));
    }

    void anUntrustedCertificateIsRefused() {
        if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
        // Gives empty data when the file cannot be opened.
        const auto read = [](const char* name) {
            QFile file(QStringLiteral(DRIVE_TEST_DATA "/") + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(read("untrusted.crt")));
        tls.setPrivateKey(QSslKey(read("untrusted.key"), QSsl::Rsa));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int greeted = 0;
        // Counts handshakes begun. Without it the test would also pass if the client never reached
        // the server, and the refusal would say nothing about the certificate.
        connect(&server, &QSslServer::startedEncryptionHandshake, this, [&] { ++greeted; });
        storeTokens(QStringLiteral("old"), fake->refreshToken);
        DriveEndpoints endpoints = fake->endpoints();
        endpoints.token = QUrl(QStringLiteral("https://127.0.0.1:%1/token").arg(server.serverPort()));
        QVERIFY(!await(service(endpoints)->tryAutoLogin()));
        QVERIFY(greeted > 0);
        // Refused by the client, not by the token endpoint: the tokens stay.
        QCOMPARE(stored(SecureStorageService::kRefreshToken), std::optional(fake->refreshToken));
        // The failure is recorded as a server that could not be reached, the wording for a
        // connection problem and not for a refused token.
        QCOMPARE(rig->entries.size(), 1);
        QVERIFY2(rig->entries[0].text.contains(QStringLiteral("could not be reached")), qPrintable(rig->entries[0].text));
    }

    void endpointsComeFromTheSettingsFile() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("tarvo.ini"));
        {
            // The inner block destroys the QSettings, which writes the file, before it is read
            // below.
            QSettings file(ini, QSettings::IniFormat);
            file.setValue(QStringLiteral("google-drive/token"), QStringLiteral("https://tokens.example/t"));
            file.setValue(QStringLiteral("google-drive/client-id"), QStringLiteral("from-file"));
        }
        // Starts empty and does not copy the process's own environment, so variables set on the
        // test machine cannot change the result.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("TARVO_DRIVE_CLIENT_ID"), QStringLiteral("from-environment"));
        const DriveEndpoints read = DriveEndpoints::read(ini, environment);
        // Shows the order of the sources: the token address is only in the file and comes from
        // there, the client id is in both and the environment wins, and the API address is in
        // neither and keeps its default.
        QCOMPARE(read.token, QUrl(QStringLiteral("https://tokens.example/t")));
        QCOMPARE(read.clientId, QStringLiteral("from-environment"));
        QCOMPARE(read.api, DriveEndpoints().api);
        QCOMPARE(DriveEndpoints().authorize.scheme(), QStringLiteral("https"));
    }

    // The fake's own endpoints use plain HTTP on this computer and are accepted. One plain address
    // on another host is enough to refuse the whole set, and that happens before a browser opens.
    void plainHttpOnlyToThisComputer() {
        DriveEndpoints endpoints = fake->endpoints();
        endpoints.token = QUrl(QStringLiteral("http://example.org/token"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, endpoints.check());
        QVERIFY(!await(service(endpoints)->_loginWindows()));
        QVERIFY(browser->opened.isEmpty());
        endpoints.token = QUrl(QStringLiteral("https://example.org/token"));
        // Must not throw: the same host is accepted over HTTPS, although the other endpoints are
        // still the fake's.
        endpoints.check();
    }
};

TARVO_QTEST(GoogleDriveServiceTest)
#include "google_drive_service_test.moc"
