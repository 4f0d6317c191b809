/*
 * Checks how an exception from the store becomes a message for the user. The first test throws
 * hand-made errors and reads back the cause and folder that classifyStoreFailure finds. The second
 * takes the texts for each cause in both languages, and the last lets a real store fail in a
 * folder without write permission. Together they cover the path from the thrown error to the words
 * on the screen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/startup/store_failure.h"
#include "app/startup/store_startup.h"
#include "dorv/dorv_error.h"
#include "dorv/file_system.h"

using app::StoreFailureCause;

namespace {

std::error_code code(std::errc e) { return std::make_error_code(e); }

}  // namespace

TEST(StoreFailure, TheCauseAndTheFolderAreReadFromWhatTheStoreThrew) {
    const QString db = "/data/tarvo/db";
    struct Case {
        // Throws instead of returning an error, so that the classifier gets the exception as
        // start-up would: through a std::exception reference, with its real type behind it.
        std::function<void()> fail;
        StoreFailureCause cause;
        QString folder;
    };
    // A file's path yields its parent, so "/ro/db/ware_db.lock" gives "/ro/db", while the path
    // given to createDirs is already the folder. Errors that carry no path fall back to the folder
    // passed in. The two DorvError cases share a type, so only their text tells them apart, and
    // the same no_space_on_device code gives diskFull for a box file but damagedNotKept for a
    // ".bad" one.
    const std::vector<Case> cases{
        {[] { throw dorv::DorvError("The box file \"/data/tarvo/db/shop_db.dorv\" is in use by another process. "
                                    "Close the other program and try again."); },
         StoreFailureCause::inUse, db},
        {[] { throw dorv::FileError("createDirs", "/ro/tarvo/db", "Permission denied", code(std::errc::permission_denied)); },
         StoreFailureCause::noPermission, "/ro/tarvo/db"},
        {[] { throw dorv::FileError("open", "/ro/db/ware_db.lock", "Read-only", code(std::errc::read_only_file_system)); },
         StoreFailureCause::noPermission, "/ro/db"},
        {[] { throw dorv::FileError("writeAll", "/full/db/bill_db.dorv", "No space", code(std::errc::no_space_on_device)); },
         StoreFailureCause::diskFull, "/full/db"},
        // Setting the damaged bytes aside failed: whatever the reason, that is what the user must hear.
        {[] { throw dorv::FileError("open", "/d/db/shop_db.dorv.16.bad", "No space", code(std::errc::no_space_on_device)); },
         StoreFailureCause::damagedNotKept, "/d/db"},
        {[] { throw dorv::FileError("read", "/d/db/shop_db.dorv", "I/O error", code(std::errc::io_error)); },
         StoreFailureCause::other, "/d/db"},
        {[] { throw dorv::DorvError("Box has already been closed."); }, StoreFailureCause::other, db},
        {[] { throw std::runtime_error("anything"); }, StoreFailureCause::other, db},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        try {
            cases[i].fail();
            FAIL();
        } catch (const std::exception& e) {
            const auto failure = app::classifyStoreFailure(e, db);
            EXPECT_EQ(failure.cause, cases[i].cause) << i;
            // The expected folder goes through the same conversion, because the result uses the
            // platform's separators.
            EXPECT_EQ(failure.folder, QDir::toNativeSeparators(cases[i].folder)) << i;
        }
    }
}

TEST(StoreFailure, MessagesNameTheFolderInTheUsersWordsInBothLanguages) {
    // The Persian letters in the path are deliberate: they show that it reaches the message
    // unharmed, and the script check below allows for them.
    const QString folder = "/home/سارا/tarvo/db";
    for (auto cause : {StoreFailureCause::inUse, StoreFailureCause::noPermission, StoreFailureCause::diskFull,
                       StoreFailureCause::damagedNotKept, StoreFailureCause::other}) {
        for (auto language : {QLocale::Persian, QLocale::English}) {
            const QString text = app::storeFailureMessage({cause, folder}, language);
            // Only the message for a store in use leaves the folder out.
            EXPECT_EQ(text.contains(folder), cause != StoreFailureCause::inUse) << text.toStdString();
            // No internal names, and the language the interface speaks.
            for (const char* internal : {"createDirs", "tryLockExclusive", "DorvError", "%1"})
                EXPECT_FALSE(text.contains(internal)) << text.toStdString();
            const bool hasPersian = text.contains(QRegularExpression("[\u0600-\u06FF]"));
            // An English message holds Persian letters only through the folder's name. For inUse,
            // which doesn't name it, the English text must have none.
            EXPECT_EQ(hasPersian, language == QLocale::Persian || cause != StoreFailureCause::inUse)
                << text.toStdString();
        }
    }
    EXPECT_NE(app::storeFailureMessage({StoreFailureCause::inUse, folder}, QLocale::Persian)
                  .indexOf(QString::fromUtf8("نسخه‌ی دیگری")),
              -1);
}

// A folder the user may not write: the real store fails, and the message says so and names the folder.
TEST(StoreFailure, AnUnwritableFolderIsReportedAsSuch) {
    // Permission bits don't stop root, so the store would open and the test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes everywhere";
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString db = dir.path() + "/tarvo/db";
    try {
        app::openStore(db);
        FAIL() << "opened a store in a folder that cannot be written";
    } catch (const std::exception& e) {
        const auto failure = app::classifyStoreFailure(e, db);
        EXPECT_EQ(failure.cause, StoreFailureCause::noPermission) << e.what();
        // Only the start is compared, since the error may name any level of the missing path.
        EXPECT_TRUE(failure.folder.startsWith(dir.path())) << failure.folder.toStdString();
    }
    // Without write permission the temporary folder's contents could not be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
