#include "storage_backend.h"

#include <algorithm>

#include "diagnostics.h"
#include "dorv_error.h"
#include "frame_window.h"
#include "set_aside.h"

namespace dorv {

namespace {

void report(const FailureListener& listener, const BackgroundFailure& failure) {
    if (listener) return listener(failure);
    std::string reason = "unknown error";
    try {
        std::rethrow_exception(failure.error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    debugPrint("Could not flush box \"" + failure.box + "\" to disk: " + reason);
}

}  // namespace

StorageBackend::StorageBackend(FileSystem& fs, Executor& executor, BackgroundRunner& runner, BoxPaths paths,
                               std::shared_ptr<const FailureListener> failureListener)
    : fs_(fs),
      executor_(executor),
      runner_(runner),
      paths_(std::move(paths)),
      failureListener_(std::move(failureListener)),
      flushes_(runner.makeQueue()) {}

StorageBackend::~StorageBackend() {
    try {
        close();
    } catch (const std::exception& e) {
        debugPrint(std::string("Could not close box file: ") + e.what());
    }
}

StorageBackend::LoadReport StorageBackend::initialize(const TypeRegistryImpl& registry,
                                                     const FrameHelper::FrameSink& sink, SharedValues* shared) {
    if (!fs_.dirExists(paths_.dir)) fs_.createDirs(paths_.dir);
    refuseIrregularFiles();
    lock_ = fs_.tryLockExclusive(paths_.lock);
    if (!lock_)
        throw DorvError("The box file \"" + paths_.box +
                        "\" is in use by another process. Close the other program and try again.");
    settleCompactionFile();
    std::vector<BoxLoader::Damage> damage;
    {
        auto file = fs_.open(paths_.box, OpenMode::Read);
        damage = BoxLoader(*file, registry, sink, shared).load();
        file->close();
    }
    openHandles();
    return damage.empty() ? LoadReport{} : setAsideDamage(damage);
}

// A link in place of a box file would have the store truncate whatever it
// points at; the lock file would be created at its target.
void StorageBackend::refuseIrregularFiles() {
    for (const std::string* path : {&paths_.box, &paths_.compaction, &paths_.lock}) {
        if (fs_.entryKind(*path) == EntryKind::Other)
            throw DorvError("The file \"" + *path +
                            "\" is not a regular file (it is a link, a folder or a device). The store does not "
                            "follow links: move it away and try again.");
    }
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
    flushes_->drain();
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

StorageBackend::LoadReport StorageBackend::setAsideDamage(const std::vector<BoxLoader::Damage>& damage) {
    debugPrint("Recovering corrupted box.");
    LoadReport report;
    for (const auto& stretch : damage) {
        report.keys.insert(report.keys.end(), stretch.keys.begin(), stretch.keys.end());
        report.following.insert(report.following.end(), stretch.following.begin(), stretch.following.end());
        report.parts.push_back({stretch.from, stretch.to - stretch.from,
                                setAside(fs_, paths_, *readRaf_, stretch.from, stretch.to - stretch.from),
                                stretch.records, stretch.cause});
        if (!stretch.cause.empty())
            debugPrint("A frame of \"" + paths_.box + "\" at " + std::to_string(stretch.from) +
                       " could not be read: " + stretch.cause);
    }
    fs_.syncDir(paths_.dir);
    // Damage only at the end, as a kill or a power cut leaves it: cut it off.
    if (damage.size() == 1 && damage.front().to == writeOffset_) {
        writeRaf_->truncate(damage.front().from);
        writeRaf_->setPosition(damage.front().from);
        writeRaf_->flushToDisk();
        writeOffset_ = damage.front().from;
        return report;
    }
    rewriteWithout(damage);
    return report;
}

// The same steps as a compaction's switch, so that a kill at any of them
// leaves the old file or the new one (see settleCompactionFile).
void StorageBackend::rewriteWithout(const std::vector<BoxLoader::Damage>& damage) {
    {
        auto out = fs_.open(paths_.compaction, OpenMode::WriteTruncate);
        int64_t at = 0;
        for (const auto& stretch : damage) {
            readRaf_->setPosition(at);
            copyBytes(*readRaf_, *out, stretch.from - at);
            at = stretch.to;
        }
        readRaf_->setPosition(at);
        copyBytes(*readRaf_, *out, writeOffset_ - at);
        out->flushToDisk();
        out->close();
    }
    fs_.renameOver(paths_.compaction, paths_.box);
    fs_.syncDir(paths_.dir);
    closeHandles();
    openHandles();
}

void StorageBackend::writeFrames(std::span<const uint8_t> bytes) {
    ensureOpen();
    // Appending behind a failed write would leave it in the middle of the
    // file, where a reopen stops reading.
    if (holdsFailedWrite_) cutFailedWrite();
    try {
        writeRaf_->writeAll(bytes.data(), bytes.size());
    } catch (...) {
        // The frame reported as failed must never come back after a restart.
        holdsFailedWrite_ = true;
        try {
            cutFailedWrite();
        } catch (const std::exception& e) {
            debugPrint("Could not cut a failed write off \"" + paths_.box + "\": " + e.what());
        }
        throw;
    }
    writeOffset_ += static_cast<int64_t>(bytes.size());
    if (copy_) copy_->publish(writeOffset_);
    scheduleFlush();
}

void StorageBackend::cutFailedWrite() {
    writeRaf_->truncate(writeOffset_);
    writeRaf_->setPosition(writeOffset_);
    holdsFailedWrite_ = false;
}

void StorageBackend::scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    executor_.post([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->flushScheduled_ = false;
            self->queueFlush();
        }
    });
}

// The handle stays valid for the flush: closeHandles waits for the queue
// before it closes or drops a handle.
void StorageBackend::queueFlush() {
    if (closed_ || !writeRaf_) return;
    flushes_->post([file = writeRaf_.get(), &executor = executor_, listener = failureListener_,
                    box = paths_.name] {
        try {
            file->flushToDisk();
        } catch (...) {
            executor.post([listener, failure = BackgroundFailure{box, std::current_exception()}] {
                report(*listener, failure);
            });
        }
    });
}

void StorageBackend::flushToDisk() {
    flushes_->drain();
    if (writeRaf_) writeRaf_->flushToDisk();
}

void StorageBackend::cutBack(int64_t length) {
    ensureOpen();
    abandonCompaction();
    if (length >= writeOffset_ && !holdsFailedWrite_) return;
    writeOffset_ = std::min(writeOffset_, length);
    holdsFailedWrite_ = true;
    cutFailedWrite();
    scheduleFlush();
}

void StorageBackend::clear() {
    ensureOpen();
    // The copy would hold frames of the file as it was before.
    if (copy_) copy_->cancel();
    writeRaf_->truncate(0);
    writeRaf_->setPosition(0);
    writeOffset_ = 0;
    holdsFailedWrite_ = false;
    scheduleFlush();
}

void StorageBackend::close() {
    if (closed_) return;
    closed_ = true;
    std::exception_ptr failure;
    try {
        abandonCompaction();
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

void StorageBackend::startCompaction(std::function<void()> whenCopied) {
    ensureOpen();
    if (copy_) throw DorvError("Could not compact box: a compaction is already running.");
    auto copy = std::make_shared<CompactionCopy>(fs_, paths_, writeOffset_);
    copy_ = copy;
    if (!whenCopied) {
        copy->run();
        return;
    }
    copyTask_ = runner_.start([copy, weak = weak_from_this(), &executor = executor_,
                               whenCopied = std::move(whenCopied), follow = runner_.concurrent()] {
        copy->run([&] {
            // Only this copy's own switch: another may have taken its place by then.
            executor.post([copy, weak, whenCopied] {
                const auto self = weak.lock();
                if (self && self->copy_ == copy) whenCopied();
            });
        }, follow);
    });
}

void StorageBackend::awaitCompactionCopy() {
    if (copy_) copy_->finish();
    if (copyTask_) copyTask_->wait();
}

void StorageBackend::removeCompactionFile() {
    try {
        if (fs_.fileExists(paths_.compaction)) fs_.removeFile(paths_.compaction);
    } catch (const std::exception& e) {
        // The next open of the box removes it.
        debugPrint("Could not remove \"" + paths_.compaction + "\": " + e.what());
    }
}

void StorageBackend::abandonCompaction() {
    if (!copy_) return;
    copy_->cancel();
    awaitCompactionCopy();
    copy_.reset();
    copyTask_.reset();
    removeCompactionFile();
}

void StorageBackend::switchCompaction(const std::function<void()>& switched) {
    if (!copy_) return;
    awaitCompactionCopy();
    const std::shared_ptr<CompactionCopy> copy = std::move(copy_);
    copyTask_.reset();
    if (copy->cancelled() || closed_) {
        removeCompactionFile();
        return;
    }
    try {
        copy->rethrowFailure();
        ensureOpen();
        // What was written since the copy last caught up follows it as it
        // stands, deletions included, so that the new file loads to what
        // memory holds; a failed write past `writeOffset_` stays behind.
        if (writeOffset_ > copy->copiedEnd()) {
            auto out = fs_.open(paths_.compaction, OpenMode::WriteAppend);
            try {
                readRaf_->setPosition(copy->copiedEnd());
                copyBytes(*readRaf_, *out, writeOffset_ - copy->copiedEnd());
                // The new file must be whole on disk before it can replace the old one.
                out->flushToDisk();
                out->close();
            } catch (...) {
                out.reset();
                throw;
            }
        }
        // The handles stay open on the old file through the rename, so that
        // dropping its pages waits for their close on the flushing thread.
        fs_.renameOver(paths_.compaction, paths_.box);
    } catch (...) {
        // The old file is still in place: remove the unfinished copy and keep using the old file.
        removeCompactionFile();
        throw;
    }
    retireHandles();
    holdsFailedWrite_ = false;
    switched();
    fs_.syncDir(paths_.dir);
    openHandles();
}

void StorageBackend::retireHandles() {
    const std::shared_ptr<RandomAccessFile> read = std::move(readRaf_), write = std::move(writeRaf_);
    flushes_->post([read, write, box = paths_.box] {
        for (auto* handle : {read.get(), write.get()}) {
            try {
                if (handle) handle->close();
            } catch (const std::exception& e) {
                // The new file holds every frame and is on disk already.
                debugPrint("Could not close the replaced file \"" + box + "\": " + e.what());
            }
        }
    });
}

}  // namespace dorv
