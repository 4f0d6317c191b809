#pragma once

#include <QFileDevice>
#include <QString>

#include <exception>
#include <stdexcept>
#include <system_error>

namespace services {

// A backup that cannot be written, or a backup file that cannot be read or
// restored; the text says which and why.
class BackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A backup whose document is encrypted: this system writes none, and reads
// none.
class EncryptedDocument : public BackupError {
public:
    using BackupError::BackupError;
};

// A backup file written again after it was read for a choice of its
// records: what was chosen may no longer be what it holds.
class BackupFileChanged : public BackupError {
public:
    using BackupError::BackupError;
};

[[noreturn]] inline void failBackup(const QString& text) { throw BackupError(text.toStdString()); }

// As failBackup for a file being written that failed; when it failed for a
// disk without room, that cause is nested in the error, so that the user can
// be told it. Qt tells a full disk on a write as a resource error.
[[noreturn]] inline void failBackupWriting(const QString& text, const QFileDevice& written) {
    if (written.error() != QFileDevice::ResourceError) failBackup(text);
    try {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), written.errorString().toStdString());
    } catch (...) {
        std::throw_with_nested(BackupError(text.toStdString()));
    }
}

}  // namespace services
