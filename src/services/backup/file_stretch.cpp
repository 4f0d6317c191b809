#include "file_stretch.h"

#include <algorithm>

#include "backup_error.h"

namespace services {

namespace {

constexpr qint64 kReadChunk = 1 << 16;

}  // namespace

void cannotRead(const QFile& file) {
    throw BackupError(("cannot read " + file.fileName() + ": " + file.errorString()).toStdString());
}

FileStretch::FileStretch(QFile& file, const std::function<void(qint64, qint64)>* progress, qint64 from, qint64 to,
                         std::string before, std::string after)
    : file_(file), progress_(progress), to_(to), before_(std::move(before)), after_(std::move(after)), buffer_(kReadChunk) {
    if (!file_.seek(from)) cannotRead(file_);
}

FileStretch::int_type FileStretch::underflow() {
    if (stage_ == Stage::before) {
        stage_ = Stage::file;
        if (!before_.empty()) return serve(before_.data(), qint64(before_.size()));
    }
    if (stage_ == Stage::file) {
        const qint64 left = to_ - file_.pos();
        if (left > 0) {
            const qint64 n = file_.read(buffer_.data(), std::min(left, qint64(buffer_.size())));
            if (n < 0) cannotRead(file_);
            if (n > 0) {
                if (progress_ && *progress_) (*progress_)(file_.pos(), file_.size());
                return serve(buffer_.data(), n);
            }
        }
        stage_ = Stage::after;
        if (!after_.empty()) return serve(after_.data(), qint64(after_.size()));
    }
    return traits_type::eof();
}

FileStretch::int_type FileStretch::serve(char* data, qint64 size) {
    setg(data, data, data + size);
    return traits_type::to_int_type(*data);
}

}  // namespace services
