/*
 * Works out from an exception what the user can be told of its cause. The failure is first freed
 * of the wrappers that a job on another thread puts round it, then tested for a path that leads to
 * no ordinary file, a file that was not saved and a full disk. The last two are also looked for in
 * nested exceptions. failureCauseMessage then picks the sentence by what was left undone.
 */
#include "failure_cause.h"

#include <QFileInfo>
#include <QUnhandledException>
#include <cerrno>
#include <system_error>

#include "app/l10n/app_localizations.h"
#include "dorv/file_system.h"
#include "services/files/whole_file.h"
#include "services/regular_file.h"

namespace app {

namespace {

// A used-up quota counts as a full disk too; std::errc has no name for it, so the condition is
// built from EDQUOT.
bool noSpace(std::error_code code) {
    return code == std::errc::no_space_on_device || code == std::error_condition(EDQUOT, std::generic_category());
}

// Calls isDiskFull on the nested failure, which calls back here, so a chain of any depth is
// followed until one fits or nothing is nested.
bool nestedDiskFull(const std::exception& error) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested && nested->nested_ptr() && isDiskFull(nested->nested_ptr());
}

// The cause of the file that was not written, wherever the failure keeps it.
std::optional<std::error_code> unsavedFileCause(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(unwrappedJobFailure(error));
    } catch (const services::FileNotSaved& e) {
        return e.code();
    } catch (const std::nested_exception& e) {
        // Goes one level down; the outermost FileNotSaved wins, and a null pointer ends the
        // search.
        return unsavedFileCause(e.nested_ptr());
    } catch (...) {
    }
    return std::nullopt;
}

// A file from outside that is no file to read, named by its file name
// alone, kept apart from the sentence around it.
std::optional<QString> notRegularFileMessage(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(unwrappedJobFailure(error));
    } catch (const services::NotRegularFile& refused) {
        const AppLocalizations& texts = AppLocalizations::current();
        // The two characters are Unicode's first strong isolate and its closing mark: they keep a
        // Latin file name from upsetting the order of a right-to-left sentence.
        const QString name = QChar(0x2068) + QFileInfo(refused.path()).fileName() + QChar(0x2069);
        switch (refused.kind()) {
        case services::NotRegularFile::Kind::folder: return texts.notAFileButAFolder(name);
        case services::NotRegularFile::Kind::pipe: return texts.notAFileButAPipe(name);
        case services::NotRegularFile::Kind::device: return texts.notAFileButADevice(name);
        case services::NotRegularFile::Kind::other: return texts.notAnOrdinaryFile(name);
        }
    } catch (...) {
    }
    return std::nullopt;
}

QString fileCauseText(std::error_code cause) {
    const AppLocalizations& texts = AppLocalizations::current();
    if (noSpace(cause)) return texts.fileCauseDiskFull();
    if (cause == std::errc::file_too_large) return texts.fileCauseTooLarge();
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted)
        return texts.fileCauseDenied();
    if (cause == std::errc::read_only_file_system) return texts.fileCauseReadOnly();
    if (cause == std::errc::no_such_file_or_directory || cause == std::errc::not_a_directory)
        return texts.fileCauseNoFolder();
    return texts.fileCauseOther();
}

}  // namespace

std::exception_ptr unwrappedJobFailure(const std::exception_ptr& error) {
    std::exception_ptr failure = error;
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const QUnhandledException& wrapper) {
            // A wrapper that holds nothing is itself the best that is known, so it is given back
            // instead of null.
            if (!wrapper.exception()) return failure;
            failure = wrapper.exception();
        } catch (...) {
            return failure;
        }
    }
    return failure;
}

bool isDiskFull(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(unwrappedJobFailure(error));
    } catch (const dorv::FileError& e) {
        // The failure's own code is tested before the nested one.
        return noSpace(e.code()) || nestedDiskFull(e);
    } catch (const std::system_error& e) {
        // This handler must stand before the one for std::exception, its base, or the code would
        // not be looked at.
        return noSpace(e.code()) || nestedDiskFull(e);
    } catch (const std::exception& e) {
        return nestedDiskFull(e);
    } catch (...) {
    }
    return false;
}

std::optional<QString> failureCauseMessage(const std::exception_ptr& error, LeftUndone undone) {
    if (auto notAFile = notRegularFileMessage(error)) return notAFile;
    const AppLocalizations& texts = AppLocalizations::current();
    const auto unsavedFile = unsavedFileCause(error);
    switch (undone) {
    case LeftUndone::nothingStored:
        // An unsaved file goes first here, so its own sentence, with a full disk as the cause
        // where that fits, wins over the general one.
        if (unsavedFile) return texts.fileNotSaved(fileCauseText(*unsavedFile));
        if (isDiskFull(error)) return texts.diskFullNothingStored();
        break;
    case LeftUndone::backupNotWritten:
        // For a backup the order is reversed, as a full disk has a sentence of its own.
        if (isDiskFull(error)) return texts.diskFullBackupNotWritten();
        if (unsavedFile) return texts.backupNotSaved(fileCauseText(*unsavedFile));
        break;
    case LeftUndone::nothingRestored:
        if (isDiskFull(error)) return texts.diskFullNothingRestored();
        break;
    }
    return std::nullopt;
}

}  // namespace app
