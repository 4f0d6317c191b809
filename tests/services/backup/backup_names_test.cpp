/*
 * Pins down the naming rules around backups with tables of input and expected result: how the file
 * name of a new backup is built, how the marks in a path's last segment tell a ZIP from a plain
 * document, and which member names inside a ZIP are accepted. The paths are plain text; no file is
 * made for them here.
 */
#include <gtest/gtest.h>

#include "services/backup/backup_kind.h"
#include "services/backup/backup_name.h"
#include "services/backup/zip_entry_name.h"

using namespace services;

TEST(BackupName, StemStampAndKind) {
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QDateTime afterMidnight(QDate(2024, 3, 5), QTime(0, 30, 5));
    struct Case {
        std::optional<QString> stem;
        bool quick, dated;
        QDateTime at;
        const char* name;
    };
    // A missing stem, an empty one and one with nothing usable in it all fall back to "tarvo".
    // Slashes and the line break vanish while dots stay, so a stem starting "../" gives a name
    // starting "..". The hour after midnight is written as 24 under the same day: 00:30:05 on 5
    // March gives 20240305-243005.
    const std::vector<Case> cases{
        {QStringLiteral("tarvo"), false, true, afternoon, "tarvo20240305-140709-full.tbrm"},
        {QStringLiteral("tarvo"), false, false, afternoon, "tarvo-full.tbrm"},
        {QStringLiteral("tarvo"), true, true, afterMidnight, "tarvo20240305-243005-database.tbrm"},
        {std::nullopt, true, false, afternoon, "tarvo-database.tbrm"},
        {QString(), false, true, afternoon, "tarvo20240305-140709-full.tbrm"},
        {QStringLiteral(" /\\: "), true, false, afternoon, "tarvo-database.tbrm"},
        {QStringLiteral("../فروشگاه\n"), false, false, afternoon, "..فروشگاه-full.tbrm"},
        {QStringLiteral("shop"), false, true, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)),
         "shop20241231-235959-full.tbrm"},
    };
    for (const auto& c : cases) {
        const BackupName name(c.stem, c.quick, c.dated, c.at);
        EXPECT_EQ(name.zipFileName(), QString::fromUtf8(c.name)) << c.stem.value_or("none").toStdString();
    }
    EXPECT_EQ(BackupName({}, false, false, afterMidnight).dateStamp(), "20240305-243005");
}

TEST(BackupName, KindByMarksInTheFileName) {
    // Marks are matched in the last segment with case kept, so .TBRM and a folder called old.zip
    // count for nothing. A ZIP mark wins over a later .json.
    const std::vector<std::pair<const char*, BackupKind>> cases{
        {"/b/x.tbrm", BackupKind::zip},          {"/b/x.tcbrm", BackupKind::zip},
        {"/b/x.cbrm", BackupKind::zip},          {"/b/x.zip", BackupKind::zip},
        {"/b/x.zip.json", BackupKind::zip},      {"/b/x.brm", BackupKind::document},
        {"/b/data-file.brm", BackupKind::document}, {"/b/x.json", BackupKind::document},
        {"/b/x.txt", BackupKind::unknown},       {"/b/x.TBRM", BackupKind::unknown},
        {"/old.zip/x.txt", BackupKind::unknown},  {"", BackupKind::unknown},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(backupKindOf(path), kind) << path;
}

TEST(BackupName, FileNameIsTheLastSegment) {
    // Both kinds of slash separate. One trailing separator is dropped before the last segment is
    // taken: "/a/b/" gives "b", but "a/b//" still ends in a slash and gives an empty name.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"C:\\data/x.jpg", "x.jpg"}, {"x.jpg", "x.jpg"}, {"/a/b/", "b"}, {"a/b//", ""},
        {"", ""},                    {"\\\\srv\\p\\y.png", "y.png"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(extractFileName(path), name) << path;
}

TEST(ZipEntryName, OnlyTheDocumentAndPictureFilesAreTaken) {
    struct Case {
        // Bytes, not text, since a member name may hold a NUL or bytes that are not UTF-8.
        QByteArray raw;
        EntryRole role;
        const char* fileName;
    };
    const auto skip = EntryRole::skipped;
    // Backslashes count as slashes, but nothing is tidied: "./data-file.brm" and
    // "wares//images/x.jpg" are skipped though a file system would resolve them. A trailing slash
    // makes a folder, even after data-file.brm. The NUL row states its 20 bytes so that the
    // literal is not cut short.
    const std::vector<Case> cases{
        {"data-file.brm", EntryRole::document, ""},
        {"wares/images/w-1-0.jpg", EntryRole::warePicture, "w-1-0.jpg"},
        {"wares\\images\\w-1-0.jpg", EntryRole::warePicture, "w-1-0.jpg"},
        {"customers/images/تصویر.jpg", EntryRole::customerPicture, "تصویر.jpg"},
        {"wares/images/", EntryRole::folder, ""},
        {"wares/", EntryRole::folder, ""},
        {"../x", skip, ""},
        {"..\\x", skip, ""},
        {"/abs", skip, ""},
        {"C:\\x", skip, ""},
        {"C:x", skip, ""},
        {"\\\\server\\share\\x", skip, ""},
        {"wares/../../db/x", skip, ""},
        {"wares/images/../../../db/bill_db.dorv", skip, ""},
        {"tarvo/db/bill_db.dorv", skip, ""},
        {"wares/images/sub/x.jpg", skip, ""},
        {"wares//images/x.jpg", skip, ""},
        {"./data-file.brm", skip, ""},
        {"data-file.brm/", EntryRole::folder, ""},
        {QByteArray("wares/images/a\0b.jpg", 20), skip, ""},
        {"wares/images/a\x01.jpg", skip, ""},
        {"wares/images/a:b.jpg", skip, ""},
        {"wares/images/\xff.jpg", skip, ""},
        {"wares/images/CON", skip, ""},
        {"wares/images/lpt1.jpg", skip, ""},
        {"wares/images/x.", skip, ""},
        {"wares/images/a?.jpg", skip, ""},
        {"wares/images/" + QByteArray(256, 'a'), skip, ""},
        {"Wares/images/x.jpg", skip, ""},
        {"", skip, ""},
    };
    for (const auto& c : cases) {
        const EntryVerdict v = classifyEntryName(c.raw);
        EXPECT_EQ(v.role, c.role) << c.raw.toStdString();
        EXPECT_EQ(v.fileName, QString::fromUtf8(c.fileName)) << c.raw.toStdString();
        // A reason is given exactly when the member is skipped; documents, pictures and folders
        // leave it empty.
        EXPECT_EQ(v.reason.isEmpty(), c.role != skip) << c.raw.toStdString();
    }
}
