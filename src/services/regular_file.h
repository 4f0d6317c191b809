#pragma once

#include <QFile>
#include <QString>
#include <stdexcept>

namespace services {

// A file handed in from outside (a backup, a ware list, a picture) that is
// no regular file: nothing is read from it, and the user is told what it is.
class NotRegularFile : public std::runtime_error {
public:
    enum class Kind { folder, pipe, device, other };

    NotRegularFile(const QString& path, Kind kind);

    const QString& path() const { return path_; }
    Kind kind() const { return kind_; }

private:
    QString path_;
    Kind kind_;
};

// Throws NotRegularFile when `path` leads, a link followed, to a folder, a
// pipe, a device or another file that is not a regular one; a path that leads
// nowhere passes, and opening it then fails as it would. Reads only what the
// system knows of the file, so it returns at once.
void checkRegularFile(const QString& path);

// Opens `path` into `file` for reading when it leads to a regular file (a
// link followed), and throws NotRegularFile for anything else. Every file
// from outside is opened this way: the open does not wait for a pipe's
// writer, and what was opened is the file looked at, so a file swapped for a
// pipe after a check cannot hang the reader. Opened by its descriptor, the
// file then bears no name: its reader keeps the path. False, as QFile::open,
// when the file cannot be opened at all; `why` (when given) then says why,
// in the system's words.
bool openRegularFile(QFile& file, const QString& path, QString* why = nullptr);

}  // namespace services
