/*
 * Checks how a caught exception becomes the sentence a user reads about a full disk or an unsaved
 * file. The helpers build the errors: thrown() captures what a function throws, and wrapped() puts
 * a BackupError around it. The tests pass the resulting pointers to isDiskFull,
 * failureCauseMessage and backupRefusalMessage and compare the answers with the texts of the
 * current language. That language is set through static calls and outlasts a test, so the tests
 * that change it finish by setting Persian.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QUnhandledException>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "app/backup/backup_messages.h"
#include "app/errors/failure_cause.h"
#include "app/l10n/app_localizations.h"
#include "dorv/file_system.h"
#include "services/backup/backup_error.h"
#include "services/files/whole_file.h"

using app::LeftUndone;

namespace {

std::error_code code(std::errc e) { return std::make_error_code(e); }

// Runs fail and hands back what it threw as a pointer, so that errors can be kept in a table. If
// fail returns normally the pointer is null, the same value as in the case named none.
std::exception_ptr thrown(const std::function<void()>& fail) {
    try {
        fail();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// A failure wrapped, as the restore and the backup writer wrap theirs, around the one given.
std::exception_ptr wrapped(const std::function<void()>& cause) {
    return thrown([&] {
        try {
            cause();
        } catch (...) {
            // throw_with_nested stores the exception being handled, so it has to be called inside
            // the catch block; outside it the cause would be lost.
            std::throw_with_nested(services::BackupError("restoring the records failed: nothing was restored"));
        }
    });
}

void fullBox() { throw dorv::FileError("writeAll", "/d/db/ware_db.dorv", "No space left on device", code(std::errc::no_space_on_device)); }

// The cause is read from the error's kind and code, never from its words,
// and found however deep it is nested.
TEST(FailureCause, AFullDiskIsFoundWhereverItIsKept) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool diskFull;
    };
    // The cause may hang on a nested exception or on the pointer a QUnhandledException carries,
    // and some cases combine the two. An empty wrapper carries a null pointer, and the thrown 7
    // does not derive from std::exception; the search has to cope with both.
    const Case cases[] = {
        {"a store write", thrown(fullBox), true},
        {"a restore around a store write", wrapped(fullBox), true},
        {"twice wrapped", thrown([] {
             try {
                 // Rethrowing makes the BackupError the current exception, so the outer
                 // runtime_error nests it and the FileError comes third in the chain.
                 std::rethrow_exception(wrapped(fullBox));
             } catch (...) {
                 std::throw_with_nested(std::runtime_error("outer"));
             }
         }),
         true},
        {"thrown in a job", std::make_exception_ptr(QUnhandledException(wrapped(fullBox))), true},
        {"a job's other failure", std::make_exception_ptr(QUnhandledException(thrown([] { throw std::runtime_error("x"); }))), false},
        {"a job's empty wrapper", std::make_exception_ptr(QUnhandledException()), false},
        {"a file of the backup", wrapped([] { throw std::system_error(code(std::errc::no_space_on_device), "QSaveFile"); }), true},
        {"no permission", thrown([] { throw dorv::FileError("writeAll", "/d/x", "Permission denied", code(std::errc::permission_denied)); }), false},
        {"the words alone", thrown([] { throw std::runtime_error("No space left on device"); }), false},
        {"a failure of no std kind", thrown([] { throw 7; }), false},
        {"none", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::isDiskFull(c.error), c.diskFull);
        // None of these errors is a FileNotSaved, so a sentence is due exactly when the disk is
        // full: the FileError with permission_denied gets none.
        EXPECT_EQ(app::failureCauseMessage(c.error, LeftUndone::nothingStored).has_value(), c.diskFull);
    }
}

// Each action says what it left undone, in the interface's language; the
// backup page's refusals take the same sentences.
TEST(FailureCause, TheSentenceSaysWhatWasLeftUndoneInEitherLanguage) {
    const auto error = wrapped(fullBox);
    for (const char* locale : {"fa_IR", "en_US"}) {
        SCOPED_TRACE(locale);
        app::AppLocalizations::setLocale(QLocale(QString::fromLatin1(locale)));
        const auto& texts = app::AppLocalizations::current();
        EXPECT_EQ(app::failureCauseMessage(error, LeftUndone::nothingStored), texts.diskFullNothingStored());
        EXPECT_EQ(app::failureCauseMessage(error, LeftUndone::backupNotWritten), texts.diskFullBackupNotWritten());
        EXPECT_EQ(app::failureCauseMessage(error, LeftUndone::nothingRestored), texts.diskFullNothingRestored());
        EXPECT_EQ(app::backupRefusalMessage(error, app::BackupStep::saving), texts.diskFullBackupNotWritten());
        EXPECT_EQ(app::backupRefusalMessage(error, app::BackupStep::restoring), texts.diskFullNothingRestored());
    }
    // The loop ended in English, so Persian has to be set again for the check below and for tests
    // that run later in this process.
    app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_TRUE(app::AppLocalizations::current().diskFullNothingStored().startsWith(QString::fromUtf8("دیسک پر است")));
}

// A file that was not written is told with its cause by an action that
// writes a file or a backup; a restore tells only a full disk.
TEST(FailureCause, AFileNotSavedIsToldWithItsCause) {
    using Text = QString (app::AppLocalizations::*)() const;
    const std::pair<std::errc, Text> causes[] = {
        {std::errc::no_space_on_device, &app::AppLocalizations::fileCauseDiskFull},
        {std::errc::file_too_large, &app::AppLocalizations::fileCauseTooLarge},
        {std::errc::permission_denied, &app::AppLocalizations::fileCauseDenied},
        {std::errc::read_only_file_system, &app::AppLocalizations::fileCauseReadOnly},
        {std::errc::not_a_directory, &app::AppLocalizations::fileCauseNoFolder},
        {std::errc::io_error, &app::AppLocalizations::fileCauseOther},
    };
    for (const char* locale : {"fa_IR", "en_US"}) {
        app::AppLocalizations::setLocale(QLocale(QString::fromLatin1(locale)));
        const auto& texts = app::AppLocalizations::current();
        for (const auto& [errc, text] : causes) {
            SCOPED_TRACE(std::string(locale) + " " + std::make_error_code(errc).message());
            const auto unsaved = [errc] { throw services::FileNotSaved(code(errc), "cannot write /d/x.pdf: why"); };
            const QString cause = (texts.*text)();
            // Here even a full disk is told as fileNotSaved with its cause, whereas a FileError
            // with the same code gives diskFullNothingStored.
            EXPECT_EQ(app::failureCauseMessage(thrown(unsaved), LeftUndone::nothingStored), texts.fileNotSaved(cause));
            const auto inABackup = wrapped(unsaved);
            const auto inAJob = std::make_exception_ptr(QUnhandledException(inABackup));
            // For a backup the full disk has a sentence of its own; file_too_large, for one, gives
            // backupNotSaved with fileCauseTooLarge.
            const QString backupSentence = errc == std::errc::no_space_on_device ? texts.diskFullBackupNotWritten()
                                                                                  : texts.backupNotSaved(cause);
            // The cause sits behind a job's wrapper here and directly behind the BackupError in
            // the next check, and both must give one sentence.
            EXPECT_EQ(app::failureCauseMessage(inAJob, LeftUndone::backupNotWritten), backupSentence);
            EXPECT_EQ(app::backupRefusalMessage(inABackup, app::BackupStep::saving), backupSentence);
            EXPECT_EQ(app::failureCauseMessage(inABackup, LeftUndone::nothingRestored).has_value(),
                      errc == std::errc::no_space_on_device);
        }
    }
    app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_EQ(app::AppLocalizations::current().fileNotSaved(app::AppLocalizations::current().fileCauseTooLarge()),
              QString::fromUtf8("فایل ذخیره نشد: فایل بزرگ\u200Cتر از آن است که این دیسک یا حساب کاربری "
                                "می\u200Cپذیرد. فایلی که با این نام بود همان است که بود."));
}

}  // namespace
