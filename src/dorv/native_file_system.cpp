/*
 * Carries out the file system interface through the operating system's own calls, with one set of
 * classes and helpers for Windows and another for POSIX, picked at compile time. Both sets define
 * openFile, lockFile, renameFile and syncFolder with the same signatures, so NativeFileSystem
 * forwards to them without platform branches. Opening checks the handle itself before a file or
 * lock object takes ownership of it. A failed open, read or write throws FileError with the
 * operation and path, while a lock held elsewhere comes back as null.
 */
#include "dorv/file_system.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dorv {
namespace {

// Paths arrive as UTF-8; on Windows this turns them into the wide form the
// system wants, so folders with Persian names work there too.
std::filesystem::path toPath(const std::string& utf8) {
    // A path built from char8_t text is read as UTF-8; built from the plain string it would be
    // read in the system's narrow encoding, on Windows a code page.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The code is an argument so that the caller reads it right after the failing call, before
// building the message can overwrite the system's last error.
[[noreturn]] void fail(const char* operation, const std::string& path, std::error_code code) {
    throw FileError(operation, path, code.message(), code);
}

constexpr const char* kLinkRefused = "is a symbolic link; the store opens only regular files and never follows a link";
constexpr const char* kNotRegular = "is not a regular file (a folder, a device or a pipe); the store opens only regular files";

// The error carries the source as its path, so the target has to go into the message text.
[[noreturn]] void failRename(const std::string& from, const std::string& to, std::error_code code) {
    throw FileError("renameOver", from, code.message() + " (renaming to '" + to + "')", code);
}

#ifdef _WIN32

// Must run before any other system call that could replace the thread's last error.
std::error_code lastError() { return std::error_code(static_cast<int>(GetLastError()), std::system_category()); }

// ReadFile and WriteFile take a 32-bit count.
DWORD chunkOf(size_t left) { return static_cast<DWORD>(left < (size_t{1} << 30) ? left : (size_t{1} << 30)); }

// Owns the handle, with INVALID_HANDLE_VALUE meaning closed. The destructor closes silently
// because it must not throw; a caller who needs to know that closing worked calls close() first.
class WinFile final : public RandomAccessFile {
public:
    WinFile(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    ~WinFile() override {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }

    void writeAll(const uint8_t* data, size_t n) override {
        while (n > 0) {
            DWORD written = 0;
            if (!WriteFile(handle_, data, chunkOf(n), &written, nullptr)) fail("writeAll", path_, lastError());
            // Advances by what the system took: 2.5 GiB goes out in chunks of at most 1 GiB, so in
            // three full writes of 1, 1 and 0.5 GiB.
            data += written;
            n -= written;
        }
    }
    size_t read(uint8_t* into, size_t n) override {
        size_t total = 0;
        while (total < n) {
            DWORD got = 0;
            if (!ReadFile(handle_, into + total, chunkOf(n - total), &got, nullptr)) fail("read", path_, lastError());
            // Zero bytes means the end of the file, so a result below n is no error: with 10 bytes
            // left and n = 16, the first pass gets 10, the second 0, and the caller gets 10.
            if (got == 0) break;
            total += got;
        }
        return total;
    }
    void setPosition(int64_t position) override {
        LARGE_INTEGER to;
        to.QuadPart = position;
        if (!SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN)) fail("setPosition", path_, lastError());
    }
    int64_t position() override {
        LARGE_INTEGER zero{}, at{};
        // A move by zero from the current place changes nothing and reports where the handle
        // stands.
        if (!SetFilePointerEx(handle_, zero, &at, FILE_CURRENT)) fail("position", path_, lastError());
        return at.QuadPart;
    }
    void truncate(int64_t length) override {
        FILE_END_OF_FILE_INFO info{};
        // Sets the end directly and leaves the file position alone, so a writer that stood beyond
        // the new end must call setPosition before it goes on.
        info.EndOfFile.QuadPart = length;
        if (!SetFileInformationByHandle(handle_, FileEndOfFileInfo, &info, sizeof info))
            fail("truncate", path_, lastError());
    }
    int64_t length() override {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(handle_, &size)) fail("length", path_, lastError());
        return size.QuadPart;
    }
    void flushToDisk() override {
        if (!FlushFileBuffers(handle_)) fail("flushToDisk", path_, lastError());
    }
    void close() override {
        HANDLE handle = handle_;
        // Marked closed before the call, so that the destructor does not close the handle a second
        // time when fail throws. A repeated close() does nothing.
        handle_ = INVALID_HANDLE_VALUE;
        if (handle != INVALID_HANDLE_VALUE && !CloseHandle(handle)) fail("close", path_, lastError());
    }

private:
    HANDLE handle_;
    std::string path_;
};

class WinLock final : public FileLock {
public:
    WinLock(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    ~WinLock() override { release(); }

    void release() override {
        // The destructor also comes through here, so an explicit release must leave nothing for it
        // to do.
        if (handle_ == INVALID_HANDLE_VALUE) return;
        // A lock file left behind by a failed delete has no holder and is harmless.
        DeleteFileW(toPath(path_).c_str());
        // Zeroed, it gives offset 0; with the two MAXDWORD counts this is the same range lockFile
        // locked, which UnlockFileEx requires.
        OVERLAPPED whole{};
        UnlockFileEx(handle_, 0, MAXDWORD, MAXDWORD, &whole);
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
    std::string path_;
};

HANDLE createHandle(const std::string& path, DWORD access, DWORD disposition) {
    // Sharing delete lets a compaction rename over a box another handle still reads.
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself instead of what it points at.
    return CreateFileW(toPath(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// Looks at the open handle, not the path, so what is checked is what will be used. On refusal it
// closes the handle before throwing; otherwise the caller still owns it. A handle whose
// information cannot be read is refused too.
void refuseUnlessRegular(HANDLE handle, const char* operation, const std::string& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    if (known && !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
        GetFileType(handle) == FILE_TYPE_DISK)
        return;
    CloseHandle(handle);
    throw FileError(operation, path, (known && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) ? kLinkRefused
                                                                                                        : kNotRegular);
}

std::unique_ptr<RandomAccessFile> openFile(const std::string& path, OpenMode mode) {
    // The two writing modes get no read access: such a file can be measured and positioned but not
    // read.
    const DWORD access = mode == OpenMode::Read ? GENERIC_READ : GENERIC_WRITE;
    // Read fails on a missing file, WriteAppend creates it or keeps its content, and the remaining
    // mode creates it or empties it.
    const DWORD disposition = mode == OpenMode::Read          ? OPEN_EXISTING
                              : mode == OpenMode::WriteAppend ? OPEN_ALWAYS
                                                              : CREATE_ALWAYS;
    HANDLE handle = createHandle(path, access, disposition);
    if (handle == INVALID_HANDLE_VALUE) fail("open", path, lastError());
    refuseUnlessRegular(handle, "open", path);
    auto file = std::make_unique<WinFile>(handle, path);
    // Appending is only a starting position here; after a later setPosition, writes go to the new
    // place.
    if (mode == OpenMode::WriteAppend) file->setPosition(file->length());
    return file;
}

std::unique_ptr<FileLock> lockFile(const std::string& path) {
    HANDLE handle = createHandle(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) fail("tryLockExclusive", path, lastError());
    refuseUnlessRegular(handle, "tryLockExclusive", path);
    OVERLAPPED whole{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        // Taken before CloseHandle, which may replace the last error. Only a lock violation means
        // that someone else holds the lock; other errors throw.
        const std::error_code error = lastError();
        CloseHandle(handle);
        if (error.value() == static_cast<int>(ERROR_LOCK_VIOLATION)) return nullptr;
        fail("tryLockExclusive", path, error);
    }
    return std::make_unique<WinLock>(handle, path);
}

// Without MOVEFILE_REPLACE_EXISTING an existing target would make the move fail. Copying is not
// allowed by the flags, so a move to another volume fails instead of turning into a copy.
void renameFile(const std::string& from, const std::string& to) {
    if (!MoveFileExW(toPath(from).c_str(), toPath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failRename(from, to, lastError());
}

// MOVEFILE_WRITE_THROUGH already made the rename durable.
void syncFolder(const std::string&) {}

#else  // POSIX

// Must run before another call can change errno.
std::error_code lastError() { return std::error_code(errno, std::system_category()); }

// For calls that report failure as -1 with errno set. The result keeps the call's own type, so an
// ssize_t count is not narrowed to int, and errno is still that of the last attempt.
template <class Call>
auto retryOnInterrupt(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// Owns the descriptor, with -1 meaning closed; as on Windows, only close() reports a failure to
// close.
class PosixFile final : public RandomAccessFile {
public:
    PosixFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixFile() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void writeAll(const uint8_t* data, size_t n) override {
        while (n > 0) {
            const ssize_t written = retryOnInterrupt([&] { return ::write(fd_, data, n); });
            if (written < 0) fail("writeAll", path_, lastError());
            // No progress without an error would repeat this loop forever, and errno says nothing
            // about it, so it becomes an I/O error.
            if (written == 0) fail("writeAll", path_, std::make_error_code(std::errc::io_error));
            // A write may take only part: of 100 bytes it may accept 60, and the next pass offers
            // the other 40.
            data += written;
            n -= static_cast<size_t>(written);
        }
    }
    size_t read(uint8_t* into, size_t n) override {
        size_t total = 0;
        while (total < n) {
            const ssize_t got = retryOnInterrupt([&] { return ::read(fd_, into + total, n - total); });
            if (got < 0) fail("read", path_, lastError());
            if (got == 0) break;
            total += static_cast<size_t>(got);
        }
        return total;
    }
    void setPosition(int64_t position) override {
        // Seeking beyond the end succeeds; a later write there leaves a gap that reads as zeros.
        if (::lseek(fd_, position, SEEK_SET) < 0) fail("setPosition", path_, lastError());
    }
    int64_t position() override {
        const off_t at = ::lseek(fd_, 0, SEEK_CUR);
        if (at < 0) fail("position", path_, lastError());
        return at;
    }
    void truncate(int64_t length) override {
        // Does not move the file position. Writing on from beyond the new end would leave a gap,
        // so set the position first.
        if (retryOnInterrupt([&] { return ::ftruncate(fd_, length); }) != 0) fail("truncate", path_, lastError());
    }
    int64_t length() override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) fail("length", path_, lastError());
        return info.st_size;
    }
    void flushToDisk() override {
#ifdef __linux__
        // Skips metadata such as the modification time but still writes a changed file size, which
        // reading the data back needs.
        const int result = retryOnInterrupt([&] { return ::fdatasync(fd_); });
#else
        const int result = retryOnInterrupt([&] { return ::fsync(fd_); });
#endif
        if (result != 0) fail("flushToDisk", path_, lastError());
    }
    void close() override {
        const int fd = fd_;
        // Cleared before closing, so that neither the destructor nor a second close() touches the
        // number again.
        fd_ = -1;
        // Linux releases the descriptor even when close fails; retrying could
        // close a descriptor another thread has just been given.
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) fail("close", path_, lastError());
    }

private:
    int fd_;
    std::string path_;
};

// flock, not fcntl: an fcntl lock belongs to the process and vanishes when any
// descriptor of the file closes, so it neither keeps a second opener in the
// same process out nor survives another part of the program reading the file.
class PosixLock final : public FileLock {
public:
    PosixLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~PosixLock() override { release(); }

    void release() override {
        // Makes a second release, or the destructor after one, do nothing. Past this point the
        // name is removed while the lock is still held: after closing, it could already belong to
        // the next holder's file.
        if (fd_ < 0) return;
        // A lock file left behind by a failed unlink has no holder and is harmless.
        ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
    std::string path_;
};

// A file made here is for the owner alone: the boxes hold the operators'
// password hashes, and no other account opens a store.
int openDescriptor(const std::string& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of programs started from here; an inherited copy would
    // keep a flock held after release closed ours. The mode counts only when O_CREAT makes the
    // file.
    return retryOnInterrupt([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); });
}

// Opens a regular file and nothing else: a link is not followed (O_NOFOLLOW)
// and a pipe or device is refused (O_NONBLOCK keeps a pipe from blocking the
// open before it can be looked at). Gives the descriptor or throws.
int openRegular(const char* operation, const std::string& path, int flags) {
    const int fd = openDescriptor(path, flags | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // O_NOFOLLOW reports a link as ELOOP. It covers the last part of the path only; links
        // among the folders before it are followed.
        if (errno == ELOOP) throw FileError(operation, path, kLinkRefused);
        fail(operation, path, lastError());
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // O_NONBLOCK was needed only for the open itself and is taken off again before the descriptor
    // is handed out.
    if (!regular || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        throw FileError(operation, path, kNotRegular);
    }
    return fd;
}

std::unique_ptr<RandomAccessFile> openFile(const std::string& path, OpenMode mode) {
    const int flags = mode == OpenMode::Read          ? O_RDONLY
                      : mode == OpenMode::WriteAppend ? O_WRONLY | O_CREAT
                                                      : O_WRONLY | O_CREAT | O_TRUNC;
    const int fd = openRegular("open", path, flags);
    auto file = std::make_unique<PosixFile>(fd, path);
    // O_APPEND is not used because it would send every write to the end and make setPosition
    // useless for writing.
    if (mode == OpenMode::WriteAppend) file->setPosition(file->length());
    return file;
}

// True when `path` still names the file open as `fd`.
bool stillNamed(int fd, const std::string& path) {
    struct stat held {}, named {};
    if (::fstat(fd, &held) != 0) fail("tryLockExclusive", path, lastError());
    // lstat, so that a link put under the name counts as another file even when it points at this
    // one.
    if (::lstat(path.c_str(), &named) != 0) {
        if (errno == ENOENT) return false;
        fail("tryLockExclusive", path, lastError());
    }
    // Inode numbers are unique only within one device, so both must match.
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Gives null when another opener holds the lock. For example, we open inode 5, its holder unlinks
// and closes it, and our flock on 5 succeeds; the name is now missing or names inode 6, so we drop
// 5 and try again, or two openers could each hold a lock.
std::unique_ptr<FileLock> lockFile(const std::string& path) {
    for (;;) {
        const int fd = openRegular("tryLockExclusive", path, O_RDWR | O_CREAT);
        if (retryOnInterrupt([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
            const std::error_code error = lastError();
            ::close(fd);
            if (error == std::errc::operation_would_block) return nullptr;
            fail("tryLockExclusive", path, error);
        }
        if (stillNamed(fd, path)) return std::make_unique<PosixLock>(fd, path);
        // The holder let go and removed this file between our open and our
        // lock; someone may already hold a fresh one under the same name.
        ::close(fd);
    }
}

void renameFile(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step, but the new name is durable only after the folder
    // is synced.
    if (::rename(from.c_str(), to.c_str()) != 0) failRename(from, to, lastError());
}

void syncFolder(const std::string& path) {
    const int fd = openDescriptor(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0) fail("syncDir", path, lastError());
    const int result = retryOnInterrupt([&] { return ::fsync(fd); });
    // Read before close can change errno; it means something only when result is not 0.
    const std::error_code error = lastError();
    ::close(fd);
    // Some file systems cannot sync a folder at all and say so with EINVAL.
    if (result != 0 && error != std::errc::invalid_argument) fail("syncDir", path, error);
}

#endif

class NativeFileSystem final : public FileSystem {
public:
    // Does not follow links, so a link is Other, in line with open refusing it.
    EntryKind entryKind(const std::string& path) override {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(toPath(path), error);
        // Comes before the error check because a missing entry may set the error as well.
        if (status.type() == std::filesystem::file_type::not_found) return EntryKind::Missing;
        if (error) fail("entryKind", path, error);
        return status.type() == std::filesystem::file_type::regular ? EntryKind::RegularFile : EntryKind::Other;
    }
    // Follows links, unlike entryKind, and answers false when the path cannot be examined.
    bool dirExists(const std::string& path) override {
        std::error_code ignored;
        return std::filesystem::is_directory(toPath(path), ignored);
    }
    void createDirs(const std::string& path) override {
        std::error_code error;
        std::filesystem::create_directories(toPath(path), error);
        if (error) fail("createDirs", path, error);
    }
    // Empties a file that already exists. The explicit close lets a failure to close throw.
    void createEmptyFile(const std::string& path) override { openFile(path, OpenMode::WriteTruncate)->close(); }
    void removeFile(const std::string& path) override {
        std::error_code error;
        // remove returns false without an error when nothing was there; here that counts as a
        // failure.
        if (!std::filesystem::remove(toPath(path), error) && !error)
            error = std::make_error_code(std::errc::no_such_file_or_directory);
        if (error) fail("removeFile", path, error);
    }
    void renameOver(const std::string& from, const std::string& to) override { renameFile(from, to); }
    std::unique_ptr<RandomAccessFile> open(const std::string& path, OpenMode mode) override {
        return openFile(path, mode);
    }
    std::unique_ptr<FileLock> tryLockExclusive(const std::string& lockPath) override { return lockFile(lockPath); }
    void syncDir(const std::string& dirPath) override { syncFolder(dirPath); }
};

}  // namespace

FileSystem& FileSystem::native() {
    // Made on the first call, once even when threads race for it; it has no fields, so callers
    // share no state through it.
    static NativeFileSystem fileSystem;
    return fileSystem;
}

}  // namespace dorv
