#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

namespace dorv {

// Every failure of the file layer. The message names the operation, the path
// and the platform's own reason, so a report from a user's machine is enough
// to tell a full disk from a missing folder.
class FileError : public std::runtime_error {
public:
    FileError(std::string operation, std::string path, const std::string& reason, std::error_code code = {})
        : std::runtime_error(operation + " '" + path + "': " + reason),
          operation_(std::move(operation)),
          path_(std::move(path)),
          code_(code) {}

    const std::string& operation() const noexcept { return operation_; }
    const std::string& path() const noexcept { return path_; }
    // The platform's code, so that callers can tell the user the cause in
    // their own words; empty when the failure had none.
    std::error_code code() const noexcept { return code_; }

private:
    std::string operation_;
    std::string path_;
    std::error_code code_;
};

// One open file handle with its own position.
class RandomAccessFile {
public:
    virtual ~RandomAccessFile() = default;

    // Writes the whole buffer at the current position or throws; a throw may
    // leave part of the buffer written (the caller truncates it away).
    virtual void writeAll(const uint8_t* data, size_t n) = 0;
    // Reads from the current position until n bytes or the end of the file;
    // fewer than n means the end was reached, 0 means it was already there.
    virtual size_t read(uint8_t* into, size_t n) = 0;
    virtual void setPosition(int64_t position) = 0;
    virtual int64_t position() = 0;
    // Leaves the position where it was, even past the new end.
    virtual void truncate(int64_t length) = 0;
    virtual int64_t length() = 0;
    // The file's data reaches the disk (fdatasync / FlushFileBuffers).
    virtual void flushToDisk() = 0;
    // Idempotent. The handle is gone afterwards even when closing throws.
    virtual void close() = 0;
};

// An exclusive lock held on a lock file.
//
// Letting go removes the lock file, and does so while the lock is still held:
// a process that opened the old file in the meantime then finds it gone and
// locks a fresh one instead, so two holders can never each believe they own
// the box. Never remove a lock file yourself: it may belong to someone else
// by then.
class FileLock {
public:
    virtual ~FileLock() = default;  // lets go if still held
    virtual void release() = 0;     // idempotent
};

enum class EntryKind {
    Missing,
    RegularFile,
    Other,  // a symbolic link (even one to a file), a folder, a device, a pipe
};

enum class OpenMode {
    Read,
    WriteAppend,    // write only, positioned at the end, created if missing
    WriteTruncate,  // write only, created or emptied
};

// The platform's files, behind an interface so tests can inject faults.
// Paths are UTF-8 on every platform. Files are opened without following
// links, and only regular files open: a box file replaced by a link to some
// other file must never lead the store to truncate that file. Everything
// here may be called from a worker thread as well as the owning one.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // What the name itself is, without following a link.
    virtual EntryKind entryKind(const std::string& path) = 0;
    bool fileExists(const std::string& path) { return entryKind(path) != EntryKind::Missing; }
    virtual bool dirExists(const std::string& path) = 0;
    // Creates the folder and every missing parent; an existing folder is fine.
    virtual void createDirs(const std::string& path) = 0;
    // Creates the file, or empties it if it exists.
    virtual void createEmptyFile(const std::string& path) = 0;
    // A missing file is an error: callers check first.
    virtual void removeFile(const std::string& path) = 0;
    // Replaces `to` if it exists. Durable only after syncDir of its folder.
    virtual void renameOver(const std::string& from, const std::string& to) = 0;
    virtual std::unique_ptr<RandomAccessFile> open(const std::string& path, OpenMode mode) = 0;
    // Creates the lock file if missing. nullptr when another holder (another
    // process, or another handle in this one) has it.
    virtual std::unique_ptr<FileLock> tryLockExclusive(const std::string& lockPath) = 0;
    // Makes renames and creations in the folder durable; a no-op where the
    // platform offers no such thing.
    virtual void syncDir(const std::string& dirPath) = 0;

    static FileSystem& native();
};

}  // namespace dorv
