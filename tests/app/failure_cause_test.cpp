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

using app::LeftUndone;

namespace {

std::error_code code(std::errc e) { return std::make_error_code(e); }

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
    const Case cases[] = {
        {"a store write", thrown(fullBox), true},
        {"a restore around a store write", wrapped(fullBox), true},
        {"twice wrapped", thrown([] {
             try {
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
    app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
    EXPECT_TRUE(app::AppLocalizations::current().diskFullNothingStored().startsWith(QString::fromUtf8("دیسک پر است")));
}

}  // namespace
