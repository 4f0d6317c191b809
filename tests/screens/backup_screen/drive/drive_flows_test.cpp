#include <QTemporaryDir>
#include <QtTest>

#include "common/jobs/run_then_callback.h"
#include "drive_rig.h"
#include "screens/backup_screen/services/drive/drive_flows.h"
#include "support/qt_test_main.h"
#include "support/stand_in_policies.h"

using namespace backup;
using namespace drive_fake;

namespace {

// The fake records a request answered with this, writes nothing and leaves the socket open, so
// only the client's own time-out can end the wait.
Reply hang() {
    Reply reply;
    reply.hang = true;
    return reply;
}

}  // namespace

// The cloud drive page's actions, each one future, without the page.
class DriveFlowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DriveRig> rig;

private slots:
    // Qt Test calls this before each test function and again for each data row, so requests,
    // scripts and stored tokens do not carry over.
    void init() { rig = std::make_unique<DriveRig>(); }
    void cleanup() { rig->verifyClean(); }

    void openingWithStoredTokensFindsAndReadsTheFolder() {
        // The refresh token is the fake's own, so its token endpoint will accept it when the
        // access token has to be renewed.
        rig->storeTokens(QStringLiteral("old"), rig->fake.refreshToken);
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        rig->fake.addFile(QStringLiteral("old.zip"), folder, kStart);
        rig->fake.addFile(QStringLiteral("new.zip"), folder, kStart.addDays(1));
        auto drive = rig->service();
        DriveFlows flows(*drive, rig->store);
        const DriveFlows::Opened opened = await(flows.open());
        QVERIFY(opened.signedIn);
        QCOMPARE(opened.folderId, std::optional(folder));
        QCOMPARE(opened.entries.size(), 2);
        // The file added second is expected first: entries come newest first, and the fake itself
        // does not sort by date.
        QCOMPARE(*opened.entries.first().name, QStringLiteral("new.zip"));
        QVERIFY(!opened.folderFailure && !opened.listFailure);
    }

    void openingWithoutTokensAsksNothing() {
        auto drive = rig->service();
        DriveFlows flows(*drive, rig->store);
        const DriveFlows::Opened opened = await(flows.open());
        QVERIFY(!opened.signedIn && !opened.folderId);
        // Not even a token request may go out when nothing is stored.
        QVERIFY(rig->fake.requests.isEmpty());
    }

    // Signed in, though the folder could not be made or read: the failure
    // comes back with the sign-in, for the page to tell.
    void aFolderThatFailsLeavesTheDriveSignedIn_data() {
        QTest::addColumn<bool>("made");
        QTest::newRow("not made") << false;
        QTest::newRow("not read") << true;
    }
    void aFolderThatFailsLeavesTheDriveSignedIn() {
        QFETCH(bool, made);
        rig->storeTokens(QStringLiteral("old"), rig->fake.refreshToken);
        if (made) rig->fake.addFolder(CloudBackups::kFolderPath);
        rig->fake.script = [made](const Request& request) -> std::optional<Reply> {
            // The lookup of the folder and the reading of its contents are both GETs with a "q".
            // Only the lookup carries "name =", and it must still succeed in the "not read" row,
            // or there would be no folder id to return.
            const bool listing = request.method == "GET" && request.query.queryItemValue(QStringLiteral("q")).contains(
                                                                 QStringLiteral("trashed=false")) &&
                                 !request.query.queryItemValue(QStringLiteral("q")).contains(QStringLiteral("name ="));
            // Renewing the token is a POST too, so it is let through; refusing it would fail the
            // sign-in instead of the making of the folder.
            if ((!made && request.method == "POST" && !request.path.contains(QLatin1String("token"))) || (made && listing))
                return Reply{500, "{}"};
            return std::nullopt;
        };
        auto drive = rig->service();
        DriveFlows flows(*drive, rig->store);
        const DriveFlows::Opened opened = await(flows.open());
        QVERIFY(opened.signedIn);
        // Exactly one failure is expected for each row: the folder's when it could not be made,
        // and then no id either, or the list's when the folder was found but not read.
        QCOMPARE(bool(opened.folderFailure), !made);
        QCOMPARE(bool(opened.listFailure), made);
        QCOMPARE(opened.folderId.has_value(), made);
    }

    // The token is renewed, then the drive's API says nothing: the opening
    // ends in a time-out at the first unanswered step, and no folder is made
    // after a check or lookup that did not answer (it could be a second one).
    void anUnansweredFolderCheckMakesNoFolder_data() {
        QTest::addColumn<bool>("storedId");
        QTest::newRow("stored folder id checked") << true;
        QTest::newRow("folder looked up by name") << false;
    }
    void anUnansweredFolderCheckMakesNoFolder() {
        QFETCH(bool, storedId);
        rig->policies = stand_in::policies(std::chrono::milliseconds(700));
        rig->storeTokens(QStringLiteral("old"), rig->fake.refreshToken);
        if (storedId)
            await(rig->store.write(QLatin1String(services::SecureStorageService::kFolderId), QStringLiteral("kept-id")));
        rig->fake.script = [](const Request& request) -> std::optional<Reply> {
            if (request.path.contains(QLatin1String("token"))) return std::nullopt;
            return hang();
        };
        auto drive = rig->service();
        DriveFlows flows(*drive, rig->store);
        QFuture<DriveFlows::Opened> opening = flows.open();
        // Waited for here and not through await(): on failure the macro returns from the test
        // itself, so result() below cannot block on an unfinished future.
        QTRY_VERIFY_WITH_TIMEOUT(opening.isFinished(), 8000);
        const DriveFlows::Opened opened = opening.result();
        QVERIFY(opened.signedIn);
        QVERIFY(!opened.folderId);
        QVERIFY(opened.folderFailure);
        QVERIFY_THROWS_EXCEPTION(DriveTimeout, std::rethrow_exception(opened.folderFailure));
        int asked = 0;
        for (const Request& request : rig->fake.requests) {
            // Token requests are the only POSTs allowed; another one would be an attempt to create
            // the folder.
            QVERIFY2(request.method != "POST" || request.path.contains(QLatin1String("token")), "a folder was made");
            if (!request.path.contains(QLatin1String("token"))) ++asked;
        }
        QCOMPARE(asked, 1);  // the first step that went unanswered ends the opening
        // Silence says nothing about whether the folder exists, so a stored id is kept, and none
        // is written where there was none.
        QCOMPARE(rig->stored(services::SecureStorageService::kFolderId),
                 storedId ? std::optional<QString>(QStringLiteral("kept-id")) : std::optional<QString>());
    }

    void anUploadFindsTheFolderPrunesAndReadsItAgain() {
        QTemporaryDir dir;
        auto drive = rig->signedIn();
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        // The folder starts full, with b0.zip the oldest. The upload makes it kKept + 1 files, so
        // exactly one has to go.
        for (int i = 0; i < CloudBackups::kKept; ++i)
            rig->fake.addFile(QStringLiteral("b%1.zip").arg(i), folder, kStart.addDays(i));
        DriveFlows flows(*drive, rig->store);
        QList<double> progress;
        const DriveFlows::Uploaded uploaded =
            await(flows.upload(backupFile(dir), std::nullopt, [&](double fraction) { progress << fraction; }));
        QCOMPARE(uploaded.folderId, folder);
        QVERIFY(uploaded.upload.id.has_value());
        QVERIFY(uploaded.upload.pruneFailure.isEmpty());
        QCOMPARE(uploaded.entries.size(), CloudBackups::kKept);
        // The fake dates a created file with the current time, which is what puts the upload ahead
        // of the files dated from kStart.
        QCOMPARE(*uploaded.entries.first().name, QStringLiteral("tarvo-full.zip"));
        QVERIFY(!rig->fake.namesIn(folder).contains(QStringLiteral("b0.zip")));
        QVERIFY(!progress.isEmpty() && progress.last() == 1.0);
    }

    // A drive that takes the request and never answers: every action ends,
    // and says so with a failure of its own kind.
    void aDriveThatNeverAnswersEndsEachActionAsATimeout_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"refresh", "upload", "download"}) QTest::newRow(action) << QString::fromLatin1(action);
    }
    void aDriveThatNeverAnswersEndsEachActionAsATimeout() {
        QFETCH(QString, action);
        QTemporaryDir dir;
        rig->policies = stand_in::policies(std::chrono::milliseconds(700));
        auto drive = rig->signedIn();
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        const QString file = rig->fake.addFile(QStringLiteral("b.zip"), folder, kStart);
        // Set only after signedIn(), whose requests need real answers; from here on every request
        // hangs.
        rig->fake.script = [](const Request&) -> std::optional<Reply> { return hang(); };
        DriveFlows flows(*drive, rig->store);
        // The actions have different result types. Converting to QFuture<void> drops the value but
        // keeps the finished state and the exception, so one variable serves all three rows.
        QFuture<void> done = action == QLatin1String("refresh") ? QFuture<void>(flows.refresh(folder))
                             : action == QLatin1String("upload")
                                 ? QFuture<void>(flows.upload(backupFile(dir), folder, {}))
                                 : QFuture<void>(flows.download(file, QStringLiteral("b.zip"), dir.path(), {}));
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 8000);
        // DriveTimeout is the one outcome that goes on to the file check below; another exception
        // fails the row with its own text.
        try {
            jobs::take(done);
            QFAIL("the action did not fail");
        } catch (const DriveTimeout&) {
        } catch (const std::exception& other) {
            QFAIL(other.what());
        }
        // A download that timed out must not leave a file under the final name, where it could
        // pass for a whole backup.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.zip"))));
    }
};

TARVO_QTEST(DriveFlowsTest)
#include "drive_flows_test.moc"
