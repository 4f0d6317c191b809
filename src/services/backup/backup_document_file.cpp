#include "backup_document_file.h"

#include <QFile>
#include <istream>
#include <streambuf>

#include "backup_error.h"
#include "model/backup_document_reader.h"

namespace services {

namespace {

// The file as a stream for the document reader, reporting as it goes.
class FileBuffer : public std::streambuf {
public:
    FileBuffer(QFile& file, const std::function<void(qint64, qint64)>& progress)
        : file_(file), size_(file.size()), progress_(progress), buffer_(1 << 16) {}

protected:
    int_type underflow() override {
        const qint64 n = file_.read(buffer_.data(), static_cast<qint64>(buffer_.size()));
        if (n < 0) throw BackupError(("cannot read " + file_.fileName() + ": " + file_.errorString()).toStdString());
        if (n == 0) return traits_type::eof();
        read_ += n;
        if (progress_) progress_(read_, size_);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    QFile& file_;
    qint64 size_;
    const std::function<void(qint64, qint64)>& progress_;
    std::vector<char> buffer_;
    qint64 read_ = 0;
};

}  // namespace

model::DatabaseDorv readBackupDocumentFile(const QString& path, const model::BackupLimits& limits,
                                           const std::function<void(qint64, qint64)>& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BackupError(("cannot read " + path + ": " + file.errorString()).toStdString());
    FileBuffer buffer(file, progress);
    std::istream in(&buffer);
    in.exceptions(std::istream::badbit);
    return model::readBackupDocument(in, limits);
}

}  // namespace services
