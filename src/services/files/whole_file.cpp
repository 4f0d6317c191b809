#include "whole_file.h"

#include <QFile>
#include <QSaveFile>
#include <QThreadPool>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "services/regular_file.h"

namespace services {

namespace {

// Bytes handed to the disk at a time: a step of a long file's writing.
constexpr qint64 kWritebackStep = 4 * 1024 * 1024;
constexpr qint64 kCopyChunk = 1 << 20;

// A cause from Qt's kind of failure, which is all Qt keeps of it.
std::error_code causeOf(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError: return std::make_error_code(std::errc::no_space_on_device);
    case QFileDevice::PermissionsError: return std::make_error_code(std::errc::permission_denied);
    default: return std::make_error_code(std::errc::io_error);
    }
}

// The cause of the system call that just failed; Qt's kind when it left none.
std::error_code lastCause(QFileDevice::FileError error) {
    return errno != 0 ? std::error_code(errno, std::generic_category()) : causeOf(error);
}

// The file a commit replaces, held open through the rename and let go of on
// a pool thread: freeing a large file's blocks can take longer than writing
// a small file. Only a regular file is held; it is opened without waiting,
// since a pipe of that name has no writer.
class ReplacedFile {
public:
    explicit ReplacedFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ReplacedFile() {
        if (fd_ < 0) return;
        QThreadPool::globalInstance()->start([fd = fd_] { ::close(fd); });
    }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

private:
    int fd_;
};

[[noreturn]] void failedBefore(const QString& path) {
    throw FileNotSaved(std::make_error_code(std::errc::io_error), "cannot write " + path + ": it failed before");
}

}  // namespace

FileNotSaved::FileNotSaved(std::error_code cause, const QString& what) : std::system_error(cause, what.toStdString()) {}

// The new file. A write that fails, or writes less than it was given, fails
// every later one and the commit, whether or not its writer looked; its
// cause is kept. So does a seek, which writes out what the buffer holds.
// Its bytes are handed to the disk as they are written, so that the sync
// before the commit waits for little more than the last of them.
class WholeFile::Writer : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    std::error_code failure;  // of the first step that failed

    // Takes the cause from errno, which the step that failed set.
    void noteFailure() {
        if (!failure) failure = lastCause(error());
    }
    // Whether a step failed, one that wrote out the buffer unseen (as
    // size() does) included.
    bool failed() {
        if (!failure && error() != QFileDevice::NoError) failure = causeOf(error());
        return bool(failure);
    }

    bool seek(qint64 position) override {
        if (failure) return false;
        errno = 0;
        if (QSaveFile::seek(position)) return true;
        noteFailure();
        return false;
    }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        if (failure) return -1;
        errno = 0;
        const qint64 done = QSaveFile::writeData(data, length);
        if (done != length) {
            noteFailure();
            return -1;
        }
        written_ += done;
        if (written_ - handedOn_ >= kWritebackStep) {
            // Starts the writing out of what the system holds from there on,
            // and returns at once; what is still in the file's buffer goes
            // with the next step or the sync.
            ::sync_file_range(int(handle()), handedOn_, 0, SYNC_FILE_RANGE_WRITE);
            handedOn_ = written_;
        }
        return done;
    }

private:
    qint64 written_ = 0;
    qint64 handedOn_ = 0;  // where the bytes not yet handed to the disk start
};

WholeFile::WholeFile(const QString& path) : path_(path), file_(std::make_unique<Writer>(path)) {
    errno = 0;
    if (!file_->open(QIODevice::WriteOnly)) {
        file_->noteFailure();
        fail(QStringLiteral("open"));
    }
    // For the owner alone, whatever the file it replaces allowed. A disk
    // that keeps no owner (a FAT stick) refuses, and the file is written all
    // the same.
    ::fchmod(int(file_->handle()), S_IRUSR | S_IWUSR);
}

WholeFile::~WholeFile() = default;

QIODevice& WholeFile::device() {
    Q_ASSERT(file_);  // a failed or committed file takes nothing more
    return *file_;
}

void WholeFile::write(QByteArrayView bytes) {
    if (!file_) failedBefore(path_);
    if (file_->write(bytes.data(), bytes.size()) != bytes.size()) fail(QStringLiteral("write"));
}

void WholeFile::fill(const std::function<void(QIODevice&)>& write) {
    if (!file_) failedBefore(path_);
    try {
        write(*file_);
    } catch (...) {
        if (file_->failed()) fail(QStringLiteral("write"));
        file_.reset();
        throw;
    }
}

void WholeFile::commit() {
    if (!file_) failedBefore(path_);
    errno = 0;
    if (!file_->failed() && !file_->flush()) file_->noteFailure();
    if (file_->failed()) fail(QStringLiteral("write"));
    // Synced here, where a failure can still be told: QSaveFile's own sync
    // before the rename ignores one.
    if (::fdatasync(int(file_->handle())) != 0) {
        file_->failure = {errno, std::generic_category()};
        fail(QStringLiteral("sync"));
    }
    const ReplacedFile replaced(path_);
    errno = 0;
    if (!file_->commit()) {
        file_->noteFailure();
        fail(QStringLiteral("put in place"));
    }
    file_.reset();
}

void WholeFile::cancel() { file_.reset(); }

void WholeFile::fail(const QString& step) {
    const std::error_code cause = file_->failure;
    const QString reason = file_->errorString();
    // Uncommitted, the new file goes with its writer.
    file_.reset();
    throw FileNotSaved(cause, QStringLiteral("cannot %1 %2: %3").arg(step, path_, reason));
}

void writeWholeFile(const QString& path, QByteArrayView bytes) {
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}

void writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    WholeFile file(path);
    file.fill(write);
    file.commit();
}

void copyWholeFile(const QString& from, const QString& to) {
    // A copy is taken only of a regular file: a pipe or a device of that
    // name would hang the copy or never end it.
    QFile source;
    QString why;
    if (!openRegularFile(source, from, &why))
        throw std::runtime_error(("cannot read " + from + ": " + why).toStdString());
    const auto cannotRead = [&] {
        return std::runtime_error(("cannot read " + from + ": " + source.errorString()).toStdString());
    };
    WholeFile target(to);
    QByteArray chunk(kCopyChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(chunk.data(), chunk.size());
        if (n < 0) throw cannotRead();
        if (n == 0) break;
        target.write(QByteArrayView(chunk.constData(), n));
    }
    target.commit();
}

}  // namespace services
