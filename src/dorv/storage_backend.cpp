#include "storage_backend.h"

#include <algorithm>
#include <cstring>

#include "diagnostics.h"
#include "dorv_error.h"

namespace dorv {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

constexpr std::size_t kCompactionBufferSize = 64000;

// Streams the old box file front to back; gaps are read through, not sought over.
class BufferedFileReader {
public:
    explicit BufferedFileReader(RandomAccessFile& file) : file_(file), buffer_(kCompactionBufferSize) {}

    int64_t filePosition() const { return readFromFile_ - static_cast<int64_t>(valid_ - pos_); }

    // Makes at least n unread bytes available if the file has them.
    std::size_t loadBytes(std::size_t n) {
        if (valid_ - pos_ >= n) return valid_ - pos_;
        if (buffer_.size() < n) buffer_.resize(n);
        const std::size_t unread = valid_ - pos_;
        std::memmove(buffer_.data(), buffer_.data() + pos_, unread);
        pos_ = 0;
        const std::size_t got = file_.read(buffer_.data() + unread, buffer_.size() - unread);
        valid_ = unread + got;
        readFromFile_ += static_cast<int64_t>(got);
        return valid_;
    }

    void skip(std::size_t n) {
        while (n > 0) {
            if (loadBytes(1) == 0) throw DorvError("Could not compact box: Unexpected EOF.");
            const std::size_t step = std::min(n, valid_ - pos_);
            pos_ += step;
            n -= step;
        }
    }

    const uint8_t* take(std::size_t n) {
        if (loadBytes(n) < n) throw DorvError("Could not compact box: Unexpected EOF.");
        const uint8_t* p = buffer_.data() + pos_;
        pos_ += n;
        return p;
    }

private:
    RandomAccessFile& file_;
    std::vector<uint8_t> buffer_;
    std::size_t valid_ = 0;
    std::size_t pos_ = 0;
    int64_t readFromFile_ = 0;
};

// Gathers frames and writes them in chunks of at least 64000 bytes.
class BufferedFileWriter {
public:
    explicit BufferedFileWriter(RandomAccessFile& file) : file_(file) { bytes_.reserve(kCompactionBufferSize); }

    void append(const uint8_t* p, std::size_t n) {
        bytes_.insert(bytes_.end(), p, p + n);
        if (bytes_.size() >= kCompactionBufferSize) flush();
    }

    void flush() {
        if (bytes_.empty()) return;
        file_.writeAll(bytes_.data(), bytes_.size());
        bytes_.clear();
    }

private:
    RandomAccessFile& file_;
    std::vector<uint8_t> bytes_;
};

}  // namespace

BoxPaths BoxPaths::of(const std::string& name, std::string dir) {
    if (!dir.empty() && dir.back() == kSeparator) dir.pop_back();
    const std::string base = dir + kSeparator + name;
    return {dir, base + ".dorv", base + ".dorvc", base + ".lock"};
}

StorageBackend::StorageBackend(FileSystem& fs, Executor& executor, BoxPaths paths)
    : fs_(fs), executor_(executor), paths_(std::move(paths)) {}

StorageBackend::~StorageBackend() {
    try {
        close();
    } catch (const std::exception& e) {
        debugPrint(std::string("Could not close box file: ") + e.what());
    }
}

void StorageBackend::initialize(const TypeRegistryImpl& registry, const FrameHelper::FrameSink& sink) {
    if (!fs_.dirExists(paths_.dir)) fs_.createDirs(paths_.dir);
    lock_ = fs_.tryLockExclusive(paths_.lock);
    if (!lock_)
        throw DorvError("The box file \"" + paths_.box +
                        "\" is in use by another process. Close the other program and try again.");
    settleCompactionFile();
    int64_t damagedAt = -1;
    {
        auto file = fs_.open(paths_.box, OpenMode::Read);
        const FrameHelper::ByteSource source = [&](uint8_t* into, std::size_t n) { return file->read(into, n); };
        damagedAt = FrameHelper::framesFromSource(source, file->length(), sink, registry);
        file->close();
    }
    openHandles();
    if (damagedAt != -1) recover(damagedAt);
}

void StorageBackend::settleCompactionFile() {
    if (fs_.fileExists(paths_.box)) {
        // The compaction was cut short before its rename: the box file is whole.
        if (fs_.fileExists(paths_.compaction)) fs_.removeFile(paths_.compaction);
    } else if (fs_.fileExists(paths_.compaction)) {
        debugPrint("Restoring compacted file.");
        fs_.renameOver(paths_.compaction, paths_.box);
        fs_.syncDir(paths_.dir);
    } else {
        fs_.createEmptyFile(paths_.box);
        fs_.syncDir(paths_.dir);
    }
}

void StorageBackend::openHandles() {
    readRaf_ = fs_.open(paths_.box, OpenMode::Read);
    writeRaf_ = fs_.open(paths_.box, OpenMode::WriteAppend);
    writeOffset_ = writeRaf_->length();
    writeRaf_->setPosition(writeOffset_);
}

void StorageBackend::closeHandles() {
    // Both handles are gone afterwards, even when closing one of them fails.
    auto read = std::move(readRaf_);
    auto write = std::move(writeRaf_);
    std::exception_ptr failure;
    for (auto* handle : {read.get(), write.get()}) {
        try {
            if (handle) handle->close();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void StorageBackend::ensureOpen() {
    if (closed_) throw DorvError("Box has already been closed.");
    // A compaction that failed after its rename left no handles: take the file as it now is.
    if (!writeRaf_) openHandles();
}

std::vector<uint8_t> StorageBackend::readTail(int64_t offset) {
    const int64_t length = readRaf_->length();
    std::vector<uint8_t> tail(static_cast<std::size_t>(std::max<int64_t>(0, length - offset)));
    readRaf_->setPosition(offset);
    tail.resize(readRaf_->read(tail.data(), tail.size()));
    return tail;
}

void StorageBackend::recover(int64_t offset) {
    debugPrint("Recovering corrupted box.");
    const std::vector<uint8_t> damaged = readTail(offset);
    // Nothing is destroyed silently: the cut bytes go to a side file first.
    std::string badPath = paths_.box + "." + std::to_string(offset) + ".bad";
    for (int n = 1; fs_.fileExists(badPath); ++n)
        badPath = paths_.box + "." + std::to_string(offset) + ".bad." + std::to_string(n);
    auto bad = fs_.open(badPath, OpenMode::WriteTruncate);
    bad->writeAll(damaged.data(), damaged.size());
    bad->flushToDisk();
    bad->close();
    fs_.syncDir(paths_.dir);
    debugPrint("Saved " + std::to_string(damaged.size()) + " damaged bytes of \"" + paths_.box +
               "\" to \"" + badPath + "\".");
    writeRaf_->truncate(offset);
    writeRaf_->setPosition(offset);
    writeRaf_->flushToDisk();
    writeOffset_ = offset;
}

std::vector<int64_t> StorageBackend::writeFrames(std::span<const uint8_t> bytes,
                                                 const std::vector<int64_t>& lengths) {
    ensureOpen();
    try {
        writeRaf_->writeAll(bytes.data(), bytes.size());
    } catch (...) {
        // The frame reported as failed must never come back after a restart.
        try {
            writeRaf_->truncate(writeOffset_);
            writeRaf_->setPosition(writeOffset_);
        } catch (const std::exception& e) {
            debugPrint("Could not cut a failed write off \"" + paths_.box + "\": " + e.what());
        }
        throw;
    }
    std::vector<int64_t> offsets;
    offsets.reserve(lengths.size());
    for (int64_t length : lengths) {
        offsets.push_back(writeOffset_);
        writeOffset_ += length;
    }
    scheduleFlush();
    return offsets;
}

void StorageBackend::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    executor_.post([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->flushScheduled_ = false;
            try {
                self->flushToDisk();
            } catch (const std::exception& e) {
                debugPrint("Could not flush \"" + self->paths_.box + "\" to disk: " + e.what());
            }
        }
    });
}

void StorageBackend::flushToDisk() {
    if (writeRaf_) writeRaf_->flushToDisk();
}

void StorageBackend::clear() {
    ensureOpen();
    writeRaf_->truncate(0);
    writeRaf_->setPosition(0);
    writeOffset_ = 0;
    scheduleFlush();
}

void StorageBackend::close() {
    if (closed_) return;
    closed_ = true;
    std::exception_ptr failure;
    try {
        flushToDisk();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        closeHandles();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    if (lock_) lock_->release();  // also removes the lock file, while still held
    lock_.reset();
    if (failure) std::rethrow_exception(failure);
}

void StorageBackend::copyLiveFrames(std::vector<Frame*>& sorted) {
    auto out = fs_.open(paths_.compaction, OpenMode::WriteTruncate);
    try {
        readRaf_->setPosition(0);
        BufferedFileReader reader(*readRaf_);
        BufferedFileWriter writer(*out);
        for (const Frame* frame : sorted) {
            const int64_t gap = frame->offset - reader.filePosition();
            if (gap < 0) throw DorvError("Could not compact box: frames overlap.");
            reader.skip(static_cast<std::size_t>(gap));
            const auto length = static_cast<std::size_t>(frame->length);
            writer.append(reader.take(length), length);
        }
        writer.flush();
        // The new file must be whole on disk before it can replace the old one.
        out->flushToDisk();
        out->close();
    } catch (...) {
        out.reset();
        throw;
    }
}

void StorageBackend::compact(const std::vector<Frame*>& frames) {
    ensureOpen();
    std::vector<Frame*> sorted;
    sorted.reserve(frames.size());
    for (Frame* f : frames)
        if (f->offset != -1) sorted.push_back(f);
    std::sort(sorted.begin(), sorted.end(), [](const Frame* a, const Frame* b) { return a->offset < b->offset; });

    try {
        copyLiveFrames(sorted);
        closeHandles();
        fs_.renameOver(paths_.compaction, paths_.box);
    } catch (...) {
        // The old file is still in place: remove the unfinished copy and keep using the old file.
        try {
            if (fs_.fileExists(paths_.compaction)) fs_.removeFile(paths_.compaction);
            if (!writeRaf_) openHandles();
        } catch (const std::exception& e) {
            debugPrint("Could not tidy up after a failed compaction of \"" + paths_.box + "\": " + e.what());
        }
        throw;
    }
    int64_t offset = 0;
    for (Frame* f : sorted) {
        f->offset = offset;
        offset += f->length;
    }
    fs_.syncDir(paths_.dir);
    openHandles();
}

}  // namespace dorv
