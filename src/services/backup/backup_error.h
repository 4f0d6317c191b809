#pragma once

#include <QFileDevice>
#include <QString>

#include <exception>
#include <stdexcept>
#include <system_error>

namespace services {

// A backup that cannot be written, or a backup file that cannot be read or
// restored; the text says which and why, for the error log, and the fault
// what the user is told of it.
class BackupError : public std::runtime_error {
public:
    enum class Fault {
        other,               // the text alone tells it
        unreadable,          // the file cannot be read from the disk
        notBackup,           // its name is of no kind of backup
        notZip,              // no ZIP file, or one whose list of members is damaged
        damagedMember,       // a member's bytes do not match its check sum or its size
        tooLarge,            // it unpacks beyond the limits, or holds too many members
        twoDocuments,        // "data-file.brm" twice
        unreadableDocument,  // the document is a link, or compressed in a way not read
        foreignMembers,      // a ware list holding members it may not
        noDocument,          // no "data-file.brm"
        unwritable,          // unpacking it or bringing its pictures in on this computer failed
        keylessRecord,       // a record whose id no box can keep
        notStored,           // the store did not take its records
    };

    explicit BackupError(const std::string& what, Fault fault = Fault::other)
        : std::runtime_error(what), fault_(fault) {}

    Fault fault() const { return fault_; }

private:
    Fault fault_;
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

// A backup file that holds no "data-file.brm": nothing of it is restored.
inline BackupError documentMissing() {
    return BackupError("the backup holds no data-file.brm", BackupError::Fault::noDocument);
}

[[noreturn]] inline void failBackup(const QString& text, BackupError::Fault fault = BackupError::Fault::other) {
    throw BackupError(text.toStdString(), fault);
}

// As failBackup for a file being written that failed; when it failed for a
// disk without room, that cause is nested in the error, so that the user can
// be told it. Qt tells a full disk on a write as a resource error.
[[noreturn]] inline void failBackupWriting(const QString& text, const QFileDevice& written,
                                           BackupError::Fault fault = BackupError::Fault::other) {
    if (written.error() != QFileDevice::ResourceError) failBackup(text, fault);
    try {
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), written.errorString().toStdString());
    } catch (...) {
        std::throw_with_nested(BackupError(text.toStdString(), fault));
    }
}

}  // namespace services
