/*
 * Runs the cloud side of backups against a fake drive: finding or making the folder, uploading and
 * pruning, listing, and turning drive names into local file names. Apart from the name test, each
 * test signs in through a fresh rig, builds CloudBackups over that drive and the rig's store, and
 * waits for each call to end. It then looks at the files the fake holds, the requests it received
 * or the folder id in the store. A script set on the fake can answer chosen requests with an
 * error.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "drive_rig.h"
#include "screens/backup_screen/services/drive/cloud_backups.h"
#include "support/qt_test_main.h"

using namespace backup;
using namespace drive_fake;
using services::SecureStorageService;

class CloudBackupsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DriveRig> rig;

private slots:
    // Qt Test calls this before each test and before each row of a data-driven one, so no files,
    // scripts or stored ids carry over.
    void init() { rig = std::make_unique<DriveRig>(); }
    // Also runs after a test that failed, so the rig's own check is made each time.
    void cleanup() { rig->verifyClean(); }

    void theFolderIsFoundMadeAndStored() {
        auto drive = rig->signedIn();
        CloudBackups backups(*drive, rig->store);
        // A path of slashes alone names no folder, so there is nothing to find or make.
        QCOMPARE(await(backups.findFolderIdByPath(QStringLiteral("//"))), std::nullopt);
        const auto made = await(backups.restoreOrFindFolderId());
        QVERIFY(made.has_value());
        QCOMPARE(rig->fake.files[*made].name, CloudBackups::kFolderPath);
        QCOMPARE(rig->stored(SecureStorageService::kFolderId), made);
        // Found again by its path, without a second folder.
        await(rig->store.remove(QLatin1String(SecureStorageService::kFolderId)));
        // With the stored id gone only the path can lead back to the folder; the count at the root
        // then shows that it was not made twice.
        QCOMPARE(await(backups.restoreOrFindFolderId()), made);
        QCOMPARE(rig->fake.namesIn(QStringLiteral("root")).size(), 1);
        // A nested path walks from the top of the drive.
        const auto nested = await(backups.findFolderIdByPath(QStringLiteral("a/b")));
        QCOMPARE(rig->fake.files[*nested].name, QStringLiteral("b"));
        // The parent of "b" is "a", and the parent of "a" is the root: both were made on the way,
        // as neither was there before.
        QCOMPARE(rig->fake.files[rig->fake.files[*nested].parent].parent, QStringLiteral("root"));
    }

    void aDeadFolderIdIsReplaced() {
        auto drive = rig->signedIn();
        // An id the fake does not know, as if the folder had been deleted since. The live folder
        // has the right path, so it must be found and its id must replace the dead one in the
        // store.
        await(rig->store.write(QLatin1String(SecureStorageService::kFolderId), QStringLiteral("dead-id")));
        const QString live = rig->fake.addFolder(CloudBackups::kFolderPath);
        CloudBackups backups(*drive, rig->store);
        QCOMPARE(await(backups.restoreOrFindFolderId()), std::optional(live));
        QCOMPARE(rig->stored(SecureStorageService::kFolderId), std::optional(live));
    }

    void aFolderThatCannotBeMadeFails() {
        auto drive = rig->signedIn();
        // Returning no value leaves the request to the fake's usual answer. Only POST fails here,
        // so the search still works and it is the making of the folder that goes wrong.
        rig->fake.script = [](const Request& request) -> std::optional<Reply> {
            if (request.method == "POST") return Reply{500, "{}"};
            return std::nullopt;
        };
        CloudBackups backups(*drive, rig->store);
        QCOMPARE(failureOf(backups.restoreOrFindFolderId()), QStringLiteral("Failed to create folder"));
        // A failed attempt must leave no id behind, or the next one would start from a folder that
        // does not exist.
        QCOMPARE(rig->stored(SecureStorageService::kFolderId), std::nullopt);
    }

    // The new file counts towards the fifty, so the number deleted is before + 1 - 50, and never
    // below zero: 49 gives 0, 50 gives 1 and 60 gives 11.
    void uploadsFirstThenPrunesToFifty_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("deleted");
        QTest::addRow("49") << 49 << 0;
        QTest::addRow("50") << 50 << 1;
        QTest::addRow("60") << 60 << 11;
    }
    void uploadsFirstThenPrunesToFifty() {
        QFETCH(int, before);
        QFETCH(int, deleted);
        QTemporaryDir dir;
        auto drive = rig->signedIn();
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        // A folder among the backups must neither count towards the fifty nor be deleted.
        rig->fake.addFolder(QStringLiteral("kept sub-folder"), folder);
        // Out of order, one without a creation time: it is the oldest.
        QList<QString> ids;
        // Stepping the days by 7 modulo the count mixes the order of creation, so pruning by
        // position in the list would delete the wrong files. With 50 or 60 files the steps do not
        // repeat a day; with 49 some do, but nothing is deleted there.
        for (int i = 0; i < before; ++i)
            ids.append(rig->fake.addFile(QStringLiteral("b%1.zip").arg(i), folder,
                                         i == 0 ? QDateTime() : kStart.addDays((i * 7) % before)));
        // Smaller than the number of files in each row, so the listing takes several pages and
        // pruning must read them all to count right.
        rig->fake.pageSize = 20;
        CloudBackups backups(*drive, rig->store);
        const auto upload = await(backups.uploadAndPrune(backupFile(dir), QStringLiteral("tarvo-full.zip"), folder, {}));
        QVERIFY(upload.id.has_value());
        // Pruning reports its failure apart from the upload's id, so having an id does not yet
        // show that the pruning worked.
        QVERIFY(upload.pruneFailure.isEmpty());
        const QStringList names = rig->fake.namesIn(folder);
        // For 60 files that is 60 + 1 - 11 + 1 = 51: fifty backups and the sub-folder.
        QCOMPARE(names.size(), before + 1 - deleted + 1);  // the sub-folder stays
        QVERIFY(names.contains(QStringLiteral("tarvo-full.zip")));
        // The file without a creation time goes first; in the row of 50 it is the only one
        // deleted.
        if (deleted > 0) QVERIFY(!rig->fake.files.contains(ids[0]));
        // Nothing was deleted before the upload.
        const auto& requests = rig->fake.requests;
        const auto firstDelete = std::find_if(requests.begin(), requests.end(), [](const Request& r) { return r.method == "DELETE"; });
        const auto upload_ = std::find_if(requests.begin(), requests.end(), [](const Request& r) { return r.path.startsWith(QLatin1String("/upload")); });
        // With nothing deleted the first delete is the end of the list, and the check still holds
        // as long as an upload was sent.
        QVERIFY(upload_ < firstDelete);
    }

    void aFailedUploadDeletesNothing() {
        QTemporaryDir dir;
        auto drive = rig->signedIn();
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        // With 55 files there is something to prune, so the unchanged count below shows that the
        // failed upload stopped it.
        for (int i = 0; i < 55; ++i) rig->fake.addFile(QStringLiteral("b%1.zip").arg(i), folder, kStart.addDays(i));
        rig->fake.script = [](const Request& request) -> std::optional<Reply> {
            if (request.path.startsWith(QLatin1String("/upload"))) return Reply{503, "{}"};
            return std::nullopt;
        };
        CloudBackups backups(*drive, rig->store);
        QVERIFY(!failureOf(backups.uploadAndPrune(backupFile(dir), QStringLiteral("x.zip"), folder, {})).isEmpty());
        QCOMPARE(rig->fake.namesIn(folder).size(), 55);
    }

    void theListIsNewestFirst() {
        auto drive = rig->signedIn();
        const QString folder = rig->fake.addFolder(CloudBackups::kFolderPath);
        CloudBackups backups(*drive, rig->store);
        QVERIFY(await(backups.fetchFolder(folder)).isEmpty());
        rig->fake.addFile(QStringLiteral("old.zip"), folder, kStart);
        // Without a creation time there is nothing to sort by, so this one belongs at the end,
        // after the oldest dated file.
        rig->fake.addFile(QStringLiteral("undated.zip"), folder, QDateTime());
        rig->fake.addFolder(QStringLiteral("newest folder"), folder, kStart.addDays(3));
        rig->fake.addFile(QStringLiteral("new.zip"), folder, kStart.addDays(1));
        QStringList order;
        for (const DriveEntry& entry : await(backups.fetchFolder(folder))) order << *entry.name;
        QCOMPARE(order, (QStringList{"newest folder", "new.zip", "old.zip", "undated.zip"}));
    }

    void driveNamesBecomeSafeFileNames_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("local");
        QTest::addRow("plain") << "tarvo-full-20260101.zip" << "tarvo-full-20260101.zip";
        QTest::addRow("path") << "../../etc/passwd" << "passwd";
        QTest::addRow("backslashes") << "..\\..\\x.zip" << "x.zip";
        // Once the dots are gone nothing is left, so the fallback name steps in, as it does for an
        // empty name.
        QTest::addRow("dots only") << ".." << "untitled-google-file";
        QTest::addRow("hidden") << ".bashrc" << "bashrc";
        QTest::addRow("reserved characters") << "a<b>:c\"|?*.zip" << "abc.zip";
        QTest::addRow("empty") << "" << "untitled-google-file";
        QTest::addRow("right-to-left override") << QString::fromUtf8("backup\u202Espbt.exe") << "backupspbt.exe";
        QTest::addRow("direction marks") << QString::fromUtf8("\u2067a\u200Fb\u2069\u061C.zip") << "ab.zip";
        // The zero-width non-joiner is part of ordinary Persian spelling, so it stays, though
        // other invisible characters are removed.
        QTest::addRow("half-space kept") << QString::fromUtf8("پشتیبان\u200Cها.tbrm")
                                         << QString::fromUtf8("پشتیبان\u200Cها.tbrm");
        // Windows reserves these names in any letter case and with any extension, so an underscore
        // is put in front.
        QTest::addRow("device") << "CON" << "_CON";
        QTest::addRow("device with extension") << "nul.tbrm" << "_nul.tbrm";
        QTest::addRow("numbered device") << "com1" << "_com1";
        // The trailing dots and spaces must go before the name is compared with the devices, or
        // "lpt9" would be missed.
        QTest::addRow("trailing dots") << "lpt9. . " << "_lpt9";
        // Only the whole part before the extension counts as a device, not a word that begins like
        // one.
        QTest::addRow("device-like word") << "console.tbrm" << "console.tbrm";
        // Every direction control, one at a time: embeddings, overrides, isolates and marks.
        for (const char16_t control : {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066', u'\u2067',
                                       u'\u2068', u'\u2069', u'\u200E', u'\u200F', u'\u061C'})
            QTest::addRow("direction control U+%04X", unsigned(control))
                << QStringLiteral("ab") + QChar(control) + QStringLiteral("c.zip") << "abc.zip";
        // Other invisible characters: format characters and the line and paragraph separators.
        for (const char16_t invisible : {u'\u200B', u'\u200D', u'\u2060', u'\uFEFF', u'\u00AD', u'\u2028', u'\u2029'})
            QTest::addRow("invisible U+%04X", unsigned(invisible))
                << QStringLiteral("ab") + QChar(invisible) + QStringLiteral("c.zip") << "abc.zip";
        // Windows takes the superscript digits one to three as port numbers too, so these are
        // reserved like the plain ones.
        for (const char* device : {"CONIN$", "CONOUT$", "clock$", "COM\u00B9", "COM\u00B2", "com\u00B3", "LPT\u00B9",
                                   "LPT\u00B2", "lpt\u00B3"}) {
            QTest::addRow("device %s", device) << QString::fromUtf8(device) << QStringLiteral("_") + QString::fromUtf8(device);
            QTest::addRow("device %s.tbrm", device)
                << QString::fromUtf8(device) + QStringLiteral(".tbrm") << QStringLiteral("_") + QString::fromUtf8(device) + QStringLiteral(".tbrm");
        }
        // At most 200 UTF-16 units, never half of a pair.
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        // The 199 letters and the pair make 201 units. A cut at 200 would split the pair, so the
        // whole pair goes and 199 units remain.
        QTest::addRow("cut before a pair") << QString(199, u'a') + face + QStringLiteral("b") << QString(199, u'a');
        // Here 198 letters and the pair make exactly 200, so the pair stays and only the last
        // letter goes.
        QTest::addRow("cut after a pair") << QString(198, u'a') + face + QStringLiteral("b") << QString(198, u'a') + face;
        QTest::addRow("200 units") << QString(201, u'a') << QString(200, u'a');
        // Half a pair is no character: it goes, and the rules above still hold around it.
        QTest::addRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b.zip") << "ab.zip";
        QTest::addRow("lone low surrogate, then an override")
            << QChar(0xDC00) + QStringLiteral("a\u202Eb<.zip") << "ab.zip";
        // The lone half must be removed before the device check; otherwise "CON" would come out
        // without its underscore.
        QTest::addRow("high surrogate last, then a device") << QStringLiteral("CON") + QChar(0xDBFF) << "_CON";
        // Lone halves on both sides of a real pair: they go, and the pair between them must stay
        // whole.
        QTest::addRow("pairs kept") << QChar(0xDC00) + face + QChar(0xD800) + QStringLiteral(".zip") << face + QStringLiteral(".zip");
    }
    void driveNamesBecomeSafeFileNames() {
        QFETCH(QString, drive);
        QFETCH(QString, local);
        QCOMPARE(CloudBackups::localFileName(drive), local);
        // A drive entry may have no name at all; this does not depend on the row and is simply
        // checked again with each.
        QCOMPARE(CloudBackups::localFileName(std::nullopt), QStringLiteral("untitled-google-file"));
    }
};

TARVO_QTEST(CloudBackupsTest)
#include "cloud_backups_test.moc"
