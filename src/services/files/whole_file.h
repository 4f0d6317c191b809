#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <system_error>

namespace services {

// A file that was not written. code() is the system's cause of the step that
// failed (a full disk is std::errc::no_space_on_device); what() names the
// file and the step.
class FileNotSaved : public std::system_error {
public:
    FileNotSaved(std::error_code cause, const QString& what);
};

// The one way the application writes a whole file. The bytes go to a new file
// beside the target, made for the owner alone; commit() puts it in the
// target's place only once every byte, the last buffered ones included, is
// known to be on the disk. On any failure, and when the object goes without a
// commit, the new file is removed and the file that was there stays as it
// was. Qt's own QSaveFile::commit() cannot be trusted with this: it forgets a
// failure of its final flush and puts the short file in place.
class WholeFile {
public:
    // Opens the new file; throws FileNotSaved when it cannot.
    explicit WholeFile(const QString& path);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Where a writer that takes a device (a ZIP, a PDF painter, a picture)
    // puts the bytes. A write that fails there, even one its writer does not
    // look at, fails the commit.
    QIODevice& device();
    // Writes all of `bytes`; throws FileNotSaved when it cannot.
    void write(QByteArrayView bytes);
    // Has `write` put the bytes on the device. When it throws, the file is
    // dropped, and a failed write to the device, the cause, is thrown in
    // place of what the writer made of it.
    void fill(const std::function<void(QIODevice&)>& write);
    // Puts the file in place; throws FileNotSaved, with the new file removed,
    // when any write, the flush, the sync or the rename failed.
    void commit();
    // Drops what was written; the file that was there stays as it was.
    void cancel();

    const QString& path() const { return path_; }

private:
    [[noreturn]] void fail(const QString& step);

    class Writer;
    QString path_;
    std::unique_ptr<Writer> file_;
};

// Writes `bytes` as the whole file at `path`; throws FileNotSaved.
void writeWholeFile(const QString& path, QByteArrayView bytes);
// Writes the whole file at `path` as WholeFile::fill does, then commits.
void writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& write);

// Copies the file at `from` whole to `to`; throws FileNotSaved when it
// cannot be written, std::runtime_error when `from` cannot be read.
void copyWholeFile(const QString& from, const QString& to);

}  // namespace services
