/*
 * Checks the services behind the notice page without the page: the request that is posted, how
 * replies are merged or turned down, where the service address comes from, and which pictures are
 * loaded. A FakeNoticeServer plays the remote side where a reply is needed, and the helpers below
 * turn the asynchronous calls into plain return values by running the event loop until they
 * finish. Merge cases write to a temporary box, let NoticeTools fetch into the same box and read
 * it back, with a recorder counting the errors that were reported.
 */
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "fake_notice_server.h"
#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "screens/notice_screen/services/notice_tools.h"
#include "support/qt_test_main.h"
#include "support/stand_in_policies.h"
#include "support/test_store.h"

using namespace notice;

namespace {

// Each text is wrapped as a string value, just as the service sends it, so a text that is not
// valid JSON can be sent as well. Without texts the result is still a successful reply with an
// empty list.
QByteArray listOf(std::initializer_list<const char*> noticeTexts) {
    QJsonArray list;
    for (const char* text : noticeTexts) list.append(QJsonObject{{"notice_object", QString::fromUtf8(text)}});
    return QJsonDocument(QJsonObject{{"success", true}, {"notification-list", list}}).toJson();
}

BackendServices::Reply readOnce(BackendServices& backend) {
    QFuture<BackendServices::Reply> future = backend.readNotice(QStringLiteral("1.4.0"));
    // The QTRY macros leave the function with a bare return, which does not compile in one that
    // returns a value, so the wait sits in a void lambda. After a time-out the test is marked
    // failed but the code goes on, and result() then blocks until the future finishes.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 8000); }();
    return future.result();
}

// A real, decodable PNG in one colour, so that a refusal can be put down to its size and not to
// broken data.
QByteArray pngOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What one load of a picture yields.
QImage loadOnce(NoticePictures& pictures, const QString& address) {
    // The optional tells "no answer yet" from "answered with a null image". A refused picture
    // therefore has to reach the callback too; silence fails the test after 8 seconds.
    std::optional<QImage> loaded;
    QObject context;
    pictures.load(address, &context, [&](const QImage& image) { loaded = image; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(loaded.has_value(), 8000); }();
    return loaded.value_or(QImage());
}

}  // namespace

class NoticeServiceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first case.
    void initTestCase() { test_store::prepare(); }

    void postsTheFormToThePath() {
        FakeNoticeServer server;
        server.reply.body = listOf({R"({"noticeId": "n1", "title": "hello"})"});
        BackendServices backend({.address = server.address()});
        const auto reply = readOnce(backend);
        QVERIFY(reply.has_value());
        QCOMPARE(reply->size(), std::size_t(1));
        QCOMPARE(server.requests.size(), 1);
        const auto& request = server.requests.front();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/db/notification/read_notice.php"));
        QCOMPARE(request.form.queryItemValue("app-name"), QStringLiteral("tarvo"));
        QCOMPARE(request.form.queryItemValue("version"), QStringLiteral("1.4.0"));
        // Full decoding is asked for because the default may leave some characters
        // percent-encoded, and the comparison below needs the plain text.
        const QString platform = request.form.queryItemValue("platform", QUrl::FullyDecoded);
        QCOMPARE(platform, platformField(QCoreApplication::applicationFilePath(), QDir::homePath()));
        // The path of the program usually lies below the home folder, which tends to carry the
        // user's name; that prefix must not be sent.
        QVERIFY(!platform.contains(QDir::homePath() + QLatin1Char('/')));
    }

    // Every answer but a valid list leaves the box as it was; only a failure
    // to reach or read the service is recorded, once a fetch.
    void answersOtherThanAListKeepTheStoredNotices_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("hang");
        QTest::addColumn<int>("errors");
        // A valid but empty list. Were it accepted, the merge would drop the stored notice, so the
        // HTTP 500 and time-out rows prove that the body was not used.
        const QByteArray list = listOf({});
        QTest::newRow("HTTP 500") << 500 << list << false << 0;
        QTest::newRow("success false") << 200 << QByteArray(R"({"success": false})") << false << 0;
        QTest::newRow("bad JSON") << 200 << QByteArray("<html>busy</html>") << false << 1;
        QTest::newRow("notice not an object") << 200 << QByteArray(R"({"success": true, "notification-list": [{"notice_object": "x"}]})")
                                              << false << 1;
        // Two MiB, or 2,097,152 bytes, of blanks.
        QTest::newRow("over the size cap") << 200 << QByteArray(2 * 1024 * 1024, ' ') << false << 1;
        QTest::newRow("time-out") << 200 << list << true << 1;
    }
    void answersOtherThanAListKeepTheStoredNotices() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, hang);
        QFETCH(int, errors);
        test_store::RecordedErrors recorded;
        // Temporary boxes keep the case away from stored data and from the other rows.
        test_store::TempBoxes boxes;
        auto box = boxes.open<model::Notice>("notice_db");
        model::Notice kept;
        kept.noticeId = "kept";
        box.put("kept", std::make_shared<const model::Notice>(kept));
        FakeNoticeServer server;
        server.reply = {status, body};
        server.hang = hang;
        // A limit of one second lets the hanging row end well within the 8 seconds waited below.
        BackendServices backend({.address = server.address()}, nullptr, stand_in::policies(std::chrono::seconds(1)));
        // The store works on the same box as the local variable, so what the fetch changes can be
        // read through box afterwards.
        auto done = NoticeTools::readNotifications(backend, NoticeStore(services::RecordBox<model::Notice>(box.shared())),
                                                   QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 8000);
        QCOMPARE(int(box.length()), 1);
        QVERIFY(box.containsKey("kept"));
        QCOMPARE(recorded.total(), errors);
        // With a total of 1 as well, the single error recorded is known to be the read error and
        // nothing else.
        if (errors) QCOMPARE(recorded.count(BackendServices::kReadError), 1);
    }

    // Stored A and C meet a reply with A and B. A keeps its stored title and seen flag although
    // the reply changes both, B is added as unseen although the reply says nothing of it, and C
    // goes because the reply no longer lists it. Two notices are left.
    void aValidReplyIsMergedIntoTheBox() {
        test_store::RecordedErrors recorded;
        test_store::TempBoxes boxes;
        auto box = boxes.open<model::Notice>("notice_db");
        for (const auto& [id, seen] : {std::pair{"A", true}, std::pair{"C", false}}) {
            model::Notice notice;
            notice.noticeId = id;
            notice.title = "stored";
            notice.seen = seen;
            box.put(id, std::make_shared<const model::Notice>(notice));
        }
        FakeNoticeServer server;
        server.reply.body = listOf({R"({"noticeId": "A", "title": "changed", "seen": 0})",
                                    R"({"noticeId": "B", "title": "new"})"});
        BackendServices backend({.address = server.address()});
        auto done = NoticeTools::readNotifications(backend, NoticeStore(services::RecordBox<model::Notice>(box.shared())),
                                                   QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 8000);
        QCOMPARE(int(box.length()), 2);
        QCOMPARE(box.get("A")->title, std::optional<std::string>("stored"));
        QCOMPARE(box.get("A")->seen, std::optional<bool>(true));
        QCOMPARE(box.get("B")->seen, std::optional<bool>(false));
        QVERIFY(!box.containsKey("C"));
        QCOMPARE(recorded.total(), 0);
    }

    // The refusal shows as an empty reply and one recorded read error, not as an exception that
    // the caller has to catch.
    void anAddressOfThePlainWebIsRefused() {
        test_store::RecordedErrors recorded;
        BackendServices backend({.address = QUrl("http://brelmont.ir")});
        QVERIFY(!readOnce(backend).has_value());
        QCOMPARE(recorded.count(BackendServices::kReadError), 1);
    }

    // Three sources in rising order: the built-in address while the file does not exist, then the
    // ini file, then the environment variable, which wins although the ini value is still there.
    void theAddressIsASetting() {
        QTemporaryDir folder;
        const QString ini = folder.filePath("tarvo.ini");
        QCOMPARE(NoticeServiceSettings::read(ini, {}).address, NoticeServiceSettings::kProductionAddress);
        {
            // QSettings writes its values at the latest when destroyed, so the block ends before
            // the file is read again.
            QSettings file(ini, QSettings::IniFormat);
            file.setValue("notice-service/address", "https://notices.example.com");
        }
        QCOMPARE(NoticeServiceSettings::read(ini, {}).address, QUrl("https://notices.example.com"));
        // Starts empty and is handed in as an argument, so the variables of the running process
        // play no part.
        QProcessEnvironment environment;
        environment.insert("TARVO_NOTICE_ADDRESS", "http://127.0.0.1:9");
        QCOMPARE(NoticeServiceSettings::read(ini, environment).address, QUrl("http://127.0.0.1:9"));
    }

    void picturesAreFetchedWithinTheirCap() {
        FakeNoticeServer server;
        // The limit set below is 200 KiB, or 204,800 bytes. The second body has 307,200 and is
        // over it. The third is refused for its 5000 pixel side: at three bytes a pixel its raw
        // data is 150,000 bytes, so the byte limit would let it through.
        server.replies["/small.png"] = {200, pngOf({40, 20}), "image/png"};
        server.replies["/large.png"] = {200, QByteArray(300 * 1024, 'x'), "image/png"};
        server.replies["/huge-side.png"] = {200, pngOf({5000, 10}), "image/png"};
        QTemporaryDir cache;
        NoticePictures pictures({.cacheFolder = cache.path(), .cacheCap = 1024 * 1024}, nullptr,
                                stand_in::policies(std::chrono::milliseconds(3000), 200 * 1024));
        QCOMPARE(loadOnce(pictures, server.url("/small.png")).size(), QSize(40, 20));
        QVERIFY(loadOnce(pictures, server.url("/large.png")).isNull());
        QVERIFY(loadOnce(pictures, server.url("/huge-side.png")).isNull());
        // Asked again, it is here already: no second request.
        const int asked = server.requests.size();
        QCOMPARE(loadOnce(pictures, server.url("/small.png")).size(), QSize(40, 20));
        QCOMPARE(server.requests.size(), asked);
        // Looks the picture up without a callback; it is there because the loads above have
        // finished.
        QVERIFY(pictures.cached(server.url("/small.png")).has_value());
    }

    // The local file exists and holds a valid picture, so a null image means that its address was
    // refused, not that nothing was found.
    void picturesAreFetchedOnlyFromTheWeb() {
        QTemporaryDir folder;
        const QString local = folder.filePath("local.png");
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf({10, 10}));
        // Closing flushes the picture to disk before its address is tried.
        file.close();
        NoticePictures pictures({});
        for (const QString& address : {QUrl::fromLocalFile(local).toString(), QStringLiteral("null"), QString(),
                                       QStringLiteral("javascript:alert(1)")})
            QVERIFY2(loadOnce(pictures, address).isNull(), qPrintable(address));
    }
};

TARVO_QTEST(NoticeServiceTest)
#include "notice_service_test.moc"
