/*
 * Feeds a list of pieces, file ranges and literal texts, to a stream reader one buffer at a time.
 * underflow works through pieces_ from next_, and serve makes the bytes it found the readable
 * area. Only bytes read from the file are counted into ReadProgress, which several readers may
 * share under its mutex.
 */
#include "file_stretch.h"

#include <algorithm>

#include "backup_error.h"

namespace services {

namespace {

constexpr qint64 kStretchReadChunk = 1 << 16;

}  // namespace

void cannotRead(const QFile& file) {
    throw BackupError(("cannot read " + file.fileName() + ": " + file.errorString()).toStdString(),
                      BackupError::Fault::unreadable);
}

void ReadProgress::add(qint64 bytes) {
    const std::lock_guard lock(mutex_);
    read_ += bytes;
    // Called with the lock held, so the callback must not call add on the same object.
    if (progress_) progress_(read_, size_);
}

FileStretch::FileStretch(QFile& file, ReadProgress* progress, std::vector<StreamPiece> pieces)
    : file_(file), progress_(progress), pieces_(std::move(pieces)), buffer_(kStretchReadChunk) {}

FileStretch::int_type FileStretch::underflow() {
    while (next_ < pieces_.size()) {
        StreamPiece& piece = pieces_[next_];
        if (piece.from == piece.to) {
            ++next_;
            seeked_ = false;
            if (!piece.text.empty()) return serve(piece.text.data(), qint64(piece.text.size()));
            continue;
        }
        // One seek per range is enough, since each read leaves the file at the new piece.from.
        if (!seeked_ && !file_.seek(piece.from)) cannotRead(file_);
        seeked_ = true;
        const qint64 n = file_.read(buffer_.data(), std::min(piece.to - piece.from, qint64(buffer_.size())));
        if (n < 0) cannotRead(file_);
        if (n == 0) {
            // The file ends before the stretch: what is there is all there is.
            piece.from = piece.to;
            continue;
        }
        // Shrinks the range from the front: 100000 bytes go as 65536, then 34464, and the emptied
        // range ends the piece.
        piece.from += n;
        if (progress_) progress_->add(n);
        return serve(buffer_.data(), n);
    }
    return traits_type::eof();
}

FileStretch::int_type FileStretch::serve(char* data, qint64 size) {
    setg(data, data, data + size);
    return traits_type::to_int_type(*data);
}

}  // namespace services
