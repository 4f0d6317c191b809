#pragma once

#include <QString>

#include <stdexcept>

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

[[noreturn]] inline void failBackup(const QString& text) { throw BackupError(text.toStdString()); }

}  // namespace services
