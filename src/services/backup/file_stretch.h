#pragma once

#include <QFile>
#include <functional>
#include <mutex>
#include <streambuf>
#include <string>
#include <vector>

namespace services {

// Throws the BackupError of a file that cannot be read.
[[noreturn]] void cannotRead(const QFile& file);

// The bytes of one file read so far, by one reader or by several side by
// side, told as they grow (read so far, the file's size) one at a time and
// in order, so that what hears them need not be safe across threads.
class ReadProgress {
public:
    ReadProgress(std::function<void(qint64, qint64)> progress, qint64 size)
        : progress_(std::move(progress)), size_(size) {}
    void add(qint64 bytes);

private:
    std::function<void(qint64, qint64)> progress_;
    qint64 size_;
    std::mutex mutex_;
    qint64 read_ = 0;
};

// One piece of a stream made of a file: a stretch of the file, or a text.
struct StreamPiece {
    qint64 from = 0, to = 0;  // the file's bytes from `from` up to `to`
    std::string text;         // when the stretch is empty

    static StreamPiece ofText(std::string text) { return {0, 0, std::move(text)}; }
};

// Stretches of a file and texts between them, in order, as one stream
// buffer for the document readers, counting the file's bytes into
// `progress` (when given) as it goes. Throws BackupError when the file
// cannot be read.
class FileStretch : public std::streambuf {
public:
    FileStretch(QFile& file, ReadProgress* progress, std::vector<StreamPiece> pieces);
    // The file's bytes from `from` up to `to` alone.
    FileStretch(QFile& file, ReadProgress* progress, qint64 from, qint64 to)
        : FileStretch(file, progress, {StreamPiece{from, to, {}}}) {}

protected:
    int_type underflow() override;

private:
    int_type serve(char* data, qint64 size);

    QFile& file_;
    ReadProgress* progress_;
    std::vector<StreamPiece> pieces_;
    std::size_t next_ = 0;  // the piece to serve from
    bool seeked_ = false;   // the file stands where the next piece reads
    std::vector<char> buffer_;
};

}  // namespace services
