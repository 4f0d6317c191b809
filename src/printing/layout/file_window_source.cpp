/*
 * Serves reads from one block of the file held in memory, going to the disk only when a wanted
 * byte lies outside it. Seeking and stepping back change position_ alone; read and the line-end
 * search then call windowAt, which loads the block that starts at that position. Both loop over
 * it, so a run of bytes may cross from one window into the next.
 */
#include "file_window_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace printing {

namespace {

constexpr qpdf_offset_t kWindowBytes = 64 * 1024;

}  // namespace

FileWindowSource::FileWindowSource(const QString& path)
    : file_(path), name_(QFile::encodeName(path).toStdString()) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot open " + name_ + ": " + file_.errorString().toStdString());
    // Taken once: every later end-of-file check rests on this size.
    size_ = file_.size();
}

bool FileWindowSource::windowAt(qpdf_offset_t position) {
    if (position >= windowStart_ && position < windowStart_ + qpdf_offset_t(window_.size())) return true;
    if (position < 0 || position >= size_) return false;
    // The last window is shorter: at position 70000 of a 100000-byte file it holds 30000 bytes.
    window_.resize(size_t(std::min(kWindowBytes, size_ - position)));
    if (!file_.seek(position) || file_.read(window_.data(), qint64(window_.size())) != qint64(window_.size()))
        throw std::runtime_error("cannot read " + name_ + ": " + file_.errorString().toStdString());
    windowStart_ = position;
    return true;
}

void FileWindowSource::seek(qpdf_offset_t offset, int whence) {
    const qpdf_offset_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position_ : size_;
    // A position past the end is accepted; reads from there return 0 bytes.
    if (from + offset < 0) throw std::runtime_error(name_ + ": a seek before the start of the file");
    position_ = from + offset;
}

size_t FileWindowSource::read(char* buffer, size_t length) {
    last_offset = position_;
    size_t done = 0;
    while (done < length && windowAt(position_)) {
        const qpdf_offset_t inWindow = position_ - windowStart_;
        // With a window over bytes 0 to 65535, reading 100 bytes at 65500 copies 36, then 64 from
        // the next window.
        const size_t count = std::min(length - done, size_t(qpdf_offset_t(window_.size()) - inWindow));
        std::memcpy(buffer + done, window_.data() + inWindow, count);
        done += count;
        position_ += qpdf_offset_t(count);
    }
    return done;
}

void FileWindowSource::unreadCh(char) {
    if (position_ > 0) --position_;
}

qpdf_offset_t FileWindowSource::findAndSkipNextEOL() {
    // The offset of the next end of a line, with every \r and \n from there on skipped;
    // the end of the file when no line ends before it.
    while (windowAt(position_)) {
        const char* start = window_.data() + (position_ - windowStart_);
        const char* end = window_.data() + window_.size();
        const char* found = std::find_if(start, end, [](char c) { return c == '\r' || c == '\n'; });
        position_ += found - start;
        // position_ now stands just past the window, so windowAt loads the next one or ends the
        // loop at the file's end.
        if (found == end) continue;
        const qpdf_offset_t eol = position_;
        char c;
        while (read(&c, 1) == 1)
            if (c != '\r' && c != '\n') {
                // The first byte of the next line was consumed to detect it, so it is given back:
                // "ab\r\ncd" read from 0 returns 2 and leaves position_ at 4.
                unreadCh(c);
                break;
            }
        return eol;
    }
    return position_;
}

}  // namespace printing
