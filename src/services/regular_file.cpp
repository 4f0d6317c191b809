/*
 * Tells regular files from folders, pipes and devices, and opens only regular ones for reading.
 * Outside Windows, openRegularFile opens first and then judges the descriptor, while
 * checkRegularFile asks about the path alone; both pass the mode to kindOf to name what they
 * throw. On Windows the opening function runs the check first and then opens by path.
 */
#include "regular_file.h"

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace services {

namespace {

// A folder at /tmp/x gives "/tmp/x is a folder, not a file to read".
std::string describe(const QString& path, NotRegularFile::Kind kind) {
    const char* what = kind == NotRegularFile::Kind::folder   ? "a folder"
                       : kind == NotRegularFile::Kind::pipe   ? "a pipe"
                       : kind == NotRegularFile::Kind::device ? "a device"
                                                              : "no regular file";
    return (path + QStringLiteral(" is ") + QString::fromLatin1(what) + QStringLiteral(", not a file to read"))
        .toStdString();
}

#ifndef Q_OS_WIN

// A socket, for one, matches none of these tests and ends as other.
NotRegularFile::Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return NotRegularFile::Kind::folder;
    if (S_ISFIFO(mode)) return NotRegularFile::Kind::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return NotRegularFile::Kind::device;
    return NotRegularFile::Kind::other;
}

int openNotWaiting(const QByteArray& path) {
    int fd;
    do {
        // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_CLOEXEC keeps
        // the descriptor from programs started later. An open interrupted by a signal (EINTR) is
        // tried again.
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

#endif

}  // namespace

NotRegularFile::NotRegularFile(const QString& path, Kind kind)
    : std::runtime_error(describe(path, kind)), path_(path), kind_(kind) {}

#ifndef Q_OS_WIN

void checkRegularFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return;
    if (!S_ISREG(info.st_mode)) throw NotRegularFile(path, kindOf(info.st_mode));
}

bool openRegularFile(QFile& file, const QString& path, QString* why) {
    const int fd = openNotWaiting(QFile::encodeName(path));
    if (fd < 0) {
        if (why) *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw NotRegularFile(path, kindOf(info.st_mode));
    }
    // A regular file never waits; the flag goes so that reads behave as usual.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        // The text is taken before the close, which may overwrite errno.
        if (why) *why = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
    }
    // Once this succeeds the QFile owns the descriptor and closes it; until then each way out has
    // to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (why) *why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

#else

// Windows keeps its pipes and devices apart from the folders a picker or a
// command line names: the kind a path names is checked before it is opened.
void checkRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw NotRegularFile(path, info.isDir() ? NotRegularFile::Kind::folder : NotRegularFile::Kind::other);
}

bool openRegularFile(QFile& file, const QString& path, QString* why) {
    checkRegularFile(path);
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly)) return true;
    if (why) *why = file.errorString();
    return false;
}

#endif

}  // namespace services
