/*
 * Runs the Google Drive page in a real window against an emulated drive on this computer and
 * checks what the user sees, what the drive holds afterwards and which errors are recorded. A test
 * builds a PageRig, which fills the fake drive and the token store, then opens the page through
 * the app's routes and waits until its state says the opening is over. To make the drive fail or
 * stall, a test sets the fake's script: a returned reply replaces the emulation, an empty one lets
 * the request through. Replies travel through the event loop, so results that arrive later are
 * checked with the QTRY macros or after await().
 */
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include "common/widgets/controls/action_button.h"
#include "common/widgets/custom_alert.h"
#include "common/widgets/overlay_host.h"
#include "common/widgets/snack_bar.h"
#include "common/widgets/snack_bar_slot.h"
#include "drive_rig.h"
#include "screens/backup_screen/backup_routes.h"
#include "screens/backup_screen/google_drive_screen.h"
#include "screens/backup_screen/parts/drive_entry_model.h"
#include "support/qt_test_main.h"
#include "support/screen_fixture.h"
#include "support/stand_in_policies.h"

using namespace backup;
using namespace drive_fake;

namespace {

// The page over the stand-in drive, opened with a backup folder of its own.
struct PageRig {
    // Handed to the page as its route argument; downloads are expected in here.
    QTemporaryDir folder;
    // Declared before the fixture, so it is destroyed after it: the page gets a pointer to this
    // rig's store and the addresses of its server, and both must outlive the page.
    DriveRig drive;
    ScreenFixture fixture;
    QString backups;
    // Read once, in open(). A test that wants shorter time-outs has to assign it before that call.
    services::net::Policies policies = services::net::Policy::of;

    // Signed out, the token store and the fake drive stay empty. Signed in, the stored access
    // token differs from the one the fake accepts while the refresh token matches, so the page
    // gets in only by renewing. File i is created i days ago: with three files b0.zip is from
    // today and b2.zip, two days old, is the oldest.
    explicit PageRig(bool signedIn, int files = 3) {
        fixture.shopBox.put(dorv::Key(0), std::make_shared<const model::Shop>());
        if (!signedIn) return;
        drive.storeTokens(QStringLiteral("access-stored"), drive.fake.refreshToken);
        backups = drive.fake.addFolder(CloudBackups::kFolderPath);
        for (int i = 0; i < files; ++i)
            drive.fake.addFile(QStringLiteral("b%1.zip").arg(i), backups, QDateTime::currentDateTimeUtc().addDays(-i));
    }
    // Nothing left this computer, and no error entry holds a token.
    ~PageRig() {
        // The test has ended but no member is destroyed yet, so the requests and the recorded
        // errors can still be read. "access-" is a prefix that covers the stored token as well as
        // the fake's first one.
        drive.verifyClean();
        for (const auto& bug : fixture.bugBox.values())
            for (const char* secret : {"access-", "refresh-0"})
                QVERIFY(!QString::fromStdString(bug->errorText.value_or("")).contains(QLatin1String(secret)));
    }

    // Registers the routes with the fake's endpoints, the rig's store and a browser opener that
    // reports failure, then pushes the drive page on top of the backup page. It returns right
    // after the push, while the page may still be loading, so callers wait for `busy` to clear
    // before they act. The navigator holds the page; the reference is borrowed.
    GoogleDriveScreen& open(bool withFolder = true) {
        registerBackupRoutes(fixture.routes(), {.data = fixture.data(),
                                                .users = fixture.users,
                                                .wares = fixture.wares,
                                                .drive = {.endpointsOverride = drive.fake.endpoints(),
                                                          .secureStore = &drive.store,
                                                          .openBrowser = [](const QUrl&) { return false; },
                                                          .policies = policies}});
        fixture.open(kBackupRoute, QSize(450, 1000));
        fixture.navigator().push(kGoogleDriveRoute, withFolder ? std::optional(folder.path()) : std::nullopt);
        return *qobject_cast<GoogleDriveScreen*>(fixture.navigator().currentPage());
    }
    // Null when no modal is open or the top one is of another type, so a test can use it both to
    // wait for a question and to prove there is none.
    widgets::CustomAlert* alert() {
        return qobject_cast<widgets::CustomAlert*>(widgets::OverlayHost::of(&fixture.window())->topModal());
    }
    // The text the page tells in its own notice; empty while none shows.
    QString notice(QWidget& page) {
        const auto* shown = page.findChild<QWidget*>(QStringLiteral("driveNotice"));
        const auto* text = page.findChild<QLabel*>(QStringLiteral("driveNoticeText"));
        return shown && text && shown->isVisible() ? text->text() : QString();
    }
    // Empty when no bar is showing, which lets a QTRY comparison poll it before the bar appears.
    QString snack(QWidget* page) {
        widgets::SnackBar* bar = widgets::OverlayHost::of(page)->snackBars().current();
        return bar ? bar->text() : QString();
    }
    // An entry without a title still adds an empty string, so an empty list means that no error at
    // all was recorded.
    QStringList bugTitles() const {
        QStringList titles;
        for (const auto& bug : fixture.bugBox.values()) titles << QString::fromStdString(bug->title.value_or(""));
        return titles;
    }
};

}  // namespace

// The class has no fields: each test function has its own rig and with it its own drive, store and
// window, so the order of the tests does not matter.
class GoogleDriveScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The page finds the folder by itself, by the name the rig gave it. b0.zip has the latest date
    // and must come first, and the text of row 0 must contain the Persian word for "newest".
    void opensSignedInWithTheFolderNewestFirst() {
        PageRig rig(true);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        QCOMPARE(page.state().folderId, std::optional(rig.backups));
        QCOMPARE(page.entryModel().rowCount(), 3);
        QCOMPARE(*page.entryModel().entries().first().name, QStringLiteral("b0.zip"));
        QVERIFY(page.entryModel().index(0).data().toString().contains(QStringLiteral("جدیدترین")));
    }

    // The missing tokens alone decide this: no request may reach the drive.
    void opensSignedOutWithoutTokens() {
        PageRig rig(false);
        auto& page = rig.open();
        QTRY_VERIFY(!page.state().busy);
        QVERIFY(!page.state().signedIn);
        QVERIFY(rig.drive.fake.requests.isEmpty());
    }

    // The folder already holds kKept files, so the upload makes kKept + 1 and the count is right
    // again only if one was deleted. The new file being first in the list shows that an older one
    // went. The local copy of the backup has to stay on disk.
    void anUploadPrunesTheFolderAndListsIt() {
        PageRig rig(true, CloudBackups::kKept);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        await(page.uploadFile(true));
        QVERIFY(page.state().uploadDone);
        QCOMPARE(rig.drive.fake.namesIn(rig.backups).size(), CloudBackups::kKept);
        QCOMPARE(page.entryModel().rowCount(), CloudBackups::kKept);
        QCOMPARE(*page.entryModel().entries().first().name, page.state().uploadName);
        QVERIFY(QFile::exists(*page.state().lastBackupPath));
    }

    void aFailedUploadIsShownAndRecorded() {
        PageRig rig(true);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        // Set after the opening, so only the upload is refused; other requests still get the
        // emulation's answers.
        rig.drive.fake.script = [](const Request& request) -> std::optional<Reply> {
            if (request.path.startsWith(QLatin1String("/upload"))) return Reply{500, "{}"};
            return std::nullopt;
        };
        await(page.uploadFile(true));
        QVERIFY(!page.state().uploadDone);
        // A failure must leave the page ready for another try.
        QVERIFY(page.state().canUpload());
        QTRY_VERIFY(rig.bugTitles().contains(QStringLiteral("خطا در آپلود در گوگل درایو")));
        // Still the three files from the start: the failed upload neither added one nor deleted an
        // old one.
        QCOMPARE(rig.drive.fake.namesIn(rig.backups).size(), 3);
    }

    void theDownloadTileRestoresOnlyAfterConsent() {
        PageRig rig(true);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        // The newest file, b0.zip, is saved before any question is asked; the consent is about
        // restoring from it. The question is recognised by the Persian word for "restore", and the
        // test answers no.
        await(page.downloadSection());
        QVERIFY(page.state().downloadDone);
        QVERIFY(QFile::exists(rig.folder.filePath(QStringLiteral("b0.zip"))));
        QTRY_VERIFY(rig.alert());
        QVERIFY(rig.alert()->question().contains(QStringLiteral("بازیابی")));
        rig.alert()->noButton()->click();
    }

    void theNewestEntryBeingAFolderFailsTheDownload() {
        PageRig rig(true, 1);
        // Dated tomorrow, so it sorts ahead of b0.zip and is the entry the download picks. A
        // folder has no content to fetch, so the download must fail and no restore question may
        // follow.
        rig.drive.fake.addFolder(QStringLiteral("sub"), rig.backups, QDateTime::currentDateTimeUtc().addDays(1));
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        await(page.downloadSection());
        QVERIFY(!page.state().downloadDone && !page.state().downloading);
        QTRY_VERIFY(rig.bugTitles().contains(QStringLiteral("خطا در دانلود از گوگل درایو")));
        QVERIFY(!rig.alert());
    }

    void anEmptyFolderHasNothingToDownload() {
        // Zero files still leaves an empty backup folder on the drive. The download then ends with
        // a message bar saying that no backup file was found.
        PageRig rig(true, 0);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        await(page.downloadSection());
        QTRY_COMPARE(rig.snack(&page), QStringLiteral("هیچ فایل پشتیبانی برای دانلود یافت نشد."));
    }

    // A drive that takes the request and never answers: the page shows the
    // wait, then says the drive did not answer, and the wait ends.
    void aDriveThatNeverAnswersIsToldAndTheWaitEnds_data() {
        QTest::addColumn<bool>("upload");
        QTest::newRow("refresh") << false;
        QTest::newRow("upload") << true;
    }
    void aDriveThatNeverAnswersIsToldAndTheWaitEnds() {
        QFETCH(bool, upload);
        PageRig rig(true);
        // Long enough for the opening, which the fake answers normally, and short enough to let
        // the test wait for the time-out.
        rig.policies = stand_in::policies(std::chrono::milliseconds(1500));
        auto& page = rig.open();
        // `listing` must be over too, or the script set next could catch the opening's own list
        // request instead of the one under test.
        QTRY_VERIFY(page.state().signedIn && !page.state().busy && !page.state().listing);
        rig.drive.fake.script = [upload](const Request& request) -> std::optional<Reply> {
            const bool target = upload ? request.path.startsWith(QLatin1String("/upload")) : request.method == "GET";
            if (!target) return std::nullopt;
            Reply hang;
            hang.hang = true;
            return hang;
        };
        QFuture<void> done = upload ? page.uploadFile(true) : page.fetchFolder();
        // Refreshing sets `listing` before fetchFolder() returns, so it is checked at once. An
        // upload has work to do before it waits for the drive, so that state is polled for.
        if (upload)
            QTRY_VERIFY(page.state().awaitingUpload());
        else
            QVERIFY(page.state().listing);
        const auto* line = page.findChild<QProgressBar*>(QStringLiteral("busyLine"));
        QVERIFY(line && line->isVisible());
        await(done);
        QVERIFY(!page.state().busy && !page.state().listing);
        QVERIFY(!line->isVisible());
        const QString told = QStringLiteral("گوگل درایو در زمان مقرر پاسخ نداد. اتصال اینترنت را بررسی کنید و دوباره امتحان کنید.");
        QTRY_COMPARE(rig.notice(page), told);
        // The error is recorded under the very text the user is shown.
        QVERIFY(rig.bugTitles().contains(told));
        // Whole and in the page until closed, not a message bar that goes by itself.
        QVERIFY(rig.snack(&page) != told);
        QTest::qWait(200);
        QCOMPARE(rig.notice(page), told);
    }

    // The token is renewed, then the drive's API says nothing: the page waits
    // visibly, not on the signed-out page, and then tells the time-out, signed
    // in without a folder, none made.
    void anOpeningAgainstADriveThatNeverAnswersWaitsAndTells() {
        PageRig rig(true);
        rig.policies = stand_in::policies(std::chrono::milliseconds(700));
        // Only the token endpoint answers. The renewal therefore succeeds and the first call to
        // the drive itself hangs until the 700 ms policy ends it.
        rig.drive.fake.script = [](const Request& request) -> std::optional<Reply> {
            if (request.path.contains(QLatin1String("token"))) return std::nullopt;
            Reply hang;
            hang.hang = true;
            return hang;
        };
        auto& page = rig.open();
        // Checked without running the event loop first: the page has to show the wait from the
        // moment it is pushed.
        QVERIFY(page.state().waiting());
        const auto* waiting = page.findChild<QLabel*>(QStringLiteral("driveWaitText"));
        QVERIFY(waiting && waiting->isVisible());
        QCOMPARE(waiting->text(), QStringLiteral("در حال اتصال به گوگل درایو..."));
        QTRY_VERIFY_WITH_TIMEOUT(!page.state().busy, 5000);
        QVERIFY(page.state().signedIn && !page.state().folderId);
        QVERIFY(!rig.notice(page).isEmpty());
        // Making a folder would be a POST to the drive. A lookup that timed out does not mean the
        // folder is missing, so creating one here could leave the user with two.
        for (const Request& request : rig.drive.fake.requests)
            QVERIFY(request.method != "POST" || request.path.contains(QLatin1String("token")));

        // The notice asks to try again: once the drive answers, Refresh finds the folder.
        rig.drive.fake.script = nullptr;
        auto* refresh = page.findChild<QWidget*>(QStringLiteral("driveRefresh"));
        QVERIFY(refresh && refresh->isEnabled());
        QTest::mouseClick(refresh, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page.state().folderId.has_value() && !page.state().busy, 5000);
        QCOMPARE(page.state().entries.size(), 3);
    }

    // A drive that drips its bytes never runs out of time (the transfer's
    // clock counts only the pauses): while a transfer runs the page offers a
    // cancel, which ends it, with no file left and no failure recorded.
    void aTransferOnItsWayCanBeCancelled_data() {
        QTest::addColumn<bool>("upload");
        QTest::newRow("download") << false;
        QTest::newRow("upload") << true;
    }
    void aTransferOnItsWayCanBeCancelled() {
        QFETCH(bool, upload);
        PageRig rig(true);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy && !page.state().listing);
        for (auto* cancel : page.findChildren<widgets::ActionButton*>(QStringLiteral("cancelTransfer")))
            QVERIFY(!cancel->isVisible());
        // Stalls only the transfer itself: the upload path, or the request for a file's content,
        // which is marked by alt=media. Listing and folder calls go on as usual, so the page gets
        // as far as the transfer.
        rig.drive.fake.script = [upload](const Request& request) -> std::optional<Reply> {
            const bool transfer = upload ? request.path.startsWith(QLatin1String("/upload"))
                                         : request.query.queryItemValue(QStringLiteral("alt")) == QLatin1String("media");
            if (!transfer) return std::nullopt;
            Reply hang;
            hang.hang = true;
            return hang;
        };
        QFuture<void> done = upload ? page.uploadFile(true) : page.downloadSection();
        widgets::ActionButton* shown = nullptr;
        // Several buttons share this object name, so the lambda looks for the visible one each
        // time the macro polls, and keeps it for the click below.
        QTRY_VERIFY([&] {
            for (auto* cancel : page.findChildren<widgets::ActionButton*>(QStringLiteral("cancelTransfer")))
                if (cancel->isVisible()) shown = cancel;
            return shown != nullptr;
        }());
        // Still running after a pause, which shows that the click ends the transfer and not the
        // transfer itself.
        QTest::qWait(100);
        QVERIFY(!done.isFinished());
        QTest::mouseClick(shown, Qt::LeftButton);
        await(done);
        QVERIFY(!shown->isVisible());
        QVERIFY(!page.state().busy && !page.state().downloading);
        QVERIFY(!page.state().uploadDone && !page.state().downloadDone);
        // The name the newest file would have been saved under; a cancelled download must not
        // leave it behind.
        QVERIFY(!QFile::exists(rig.folder.filePath(QStringLiteral("b0.zip"))));
        QCOMPARE(rig.drive.fake.namesIn(rig.backups).size(), 3);
        QTRY_COMPARE(rig.snack(&page), QStringLiteral("انتقال لغو شد."));
        // Cancelling is the user's own choice: it gets a message bar, but no error entry and no
        // restore question.
        QVERIFY(rig.bugTitles().isEmpty());
        QVERIFY(!rig.alert());
    }

    // The list is taller than the window: the chosen entry's actions are in
    // sight wherever the entry is.
    void theChosenEntrysActionsAreInView() {
        // Twelve files make rows 0 to 11; row 11 is b11.zip, the oldest and the farthest down.
        PageRig rig(true, 12);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy && !page.state().listing);
        QVERIFY(!page.entryActions()->isVisible());
        page.entryList()->setCurrentIndex(page.entryModel().index(11));
        QVERIFY(page.entryActions()->isVisible());
        // The panel's rectangle in the page's coordinates. isVisible() is also true for a widget
        // scrolled out of sight, so the rectangle itself must lie inside the page.
        const QRect shown(page.entryActions()->mapTo(&page, QPoint(0, 0)), page.entryActions()->size());
        QVERIFY2(page.rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                             .arg(shown.x()).arg(shown.y()).arg(shown.width())
                                                             .arg(shown.height()).arg(page.width()).arg(page.height())));
        QVERIFY(page.entryActions()->findChild<QLabel*>()->text().contains(QStringLiteral("b11.zip")));
    }

    void aFailedDeleteKeepsTheQuestionOpen() {
        PageRig rig(true);
        auto& page = rig.open();
        QTRY_VERIFY(page.state().signedIn && !page.state().busy);
        // The fake has no file with this id, so the delete fails after the user said yes. The
        // question must then still be open.
        page.deleteFile(QStringLiteral("dead-id"));
        QTRY_VERIFY(rig.alert());
        rig.alert()->yesButton()->click();
        QTRY_VERIFY(rig.bugTitles().contains(QStringLiteral("خطا در حذف فایل")));
        QVERIFY(rig.alert());
        // The first question is closed before the real delete, so the alert awaited next is the
        // new one. This delete succeeds: three rows become two and the question closes by itself.
        const QString id = *page.entryModel().entries().first().id;
        rig.alert()->closeWith(false);
        page.deleteFile(id);
        QTRY_VERIFY(rig.alert());
        rig.alert()->yesButton()->click();
        QTRY_COMPARE(page.entryModel().rowCount(), 2);
        QTRY_VERIFY(!rig.alert());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
TARVO_QTEST(GoogleDriveScreenTest)
#include "google_drive_screen_test.moc"
