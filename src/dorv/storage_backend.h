#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "background_failure.h"
#include "background_runner.h"
#include "box_loader.h"
#include "compaction.h"
#include "executor.h"
#include "file_system.h"
#include "frame.h"
#include "frame_helper.h"
#include "recovery_report.h"
#include "type_registry.h"

namespace dorv {

// The file side of one open box: locks it, loads it, appends batches,
// empties it, rewrites it on compaction and flushes what was written once
// per event-loop turn. Every operation is synchronous, except the copy half
// of a compaction and the flushes, which run on the background runner: the
// flushes on the box's own queue, in order, each reporting its failure to
// the listener. Whatever closes or replaces the write handle first waits
// for the flushes queued on it.
class StorageBackend : public std::enable_shared_from_this<StorageBackend> {
public:
    StorageBackend(FileSystem& fs, Executor& executor, BackgroundRunner& runner, BoxPaths paths,
                   std::shared_ptr<const FailureListener> failureListener);
    ~StorageBackend();
    StorageBackend(const StorageBackend&) = delete;
    StorageBackend& operator=(const StorageBackend&) = delete;

    // What opening set aside, the keys still legible in it, and the keys of
    // the records read right after damage that may have hidden their batch's mark.
    struct LoadReport {
        std::vector<SetAsidePart> parts;
        std::vector<Key> keys;
        std::vector<Key> following;
    };
    // Refuses files that are not regular files, locks the box (before
    // touching any of its files), settles a leftover compaction file, opens
    // the handles and hands every sound frame to the sink. What is not sound
    // (see BoxLoader) is saved beside the box, reported and taken out of it.
    // The records share their values through `shared` when given.
    LoadReport initialize(const TypeRegistryImpl& registry, const FrameHelper::FrameSink& sink,
                          SharedValues* shared = nullptr);

    // Appends an encoded batch in one write. A failed append leaves the file
    // as it was before it; when even cutting it off fails, the file is cut
    // before the next append, which fails if it still cannot be.
    void writeFrames(std::span<const uint8_t> bytes);
    // Cuts the file back to `length` when it is longer (a commit taken back);
    // a compaction under way is abandoned, as its copy may hold what is cut.
    // When the cut fails, the file is cut before the next append.
    void cutBack(int64_t length);
    // Empties the file; a compaction under way is abandoned.
    void clear();
    void close();

    // Compaction, in two halves. `startCompaction` snapshots the end of the
    // file and copies the frames live there on the background runner (on
    // this thread when `whenCopied` is empty); when the copy has caught up
    // with the writes, `whenCopied` is posted to the owning thread, which
    // then calls `switchCompaction`; the copy follows the writes until then.
    // At most one compaction runs at a time.
    bool compactionRunning() const { return copy_ != nullptr; }
    void startCompaction(std::function<void()> whenCopied);
    // Has the copy under way finish and waits for it (running it now if it
    // has not started).
    void awaitCompactionCopy();
    // Appends the frames written since the copy last caught up, flushes it
    // and puts it in the place of the box file, then calls `switched`. On a
    // failure before the rename the old file stays in use, untouched. Does
    // nothing when the compaction was abandoned meanwhile. The old file's
    // handles are closed on the flushing thread, after the flushes queued on
    // them: its last close drops its cached pages, which takes a while.
    void switchCompaction(const std::function<void()>& switched);

    // Writes what is buffered to the disk now, after the flushes queued
    // (one is queued at the end of every turn in which the box was written);
    // throws when it fails.
    void flushToDisk();

    const std::string& path() const { return paths_.box; }
    const BoxPaths& paths() const { return paths_; }
    int64_t writeOffset() const { return writeOffset_; }
    bool isClosed() const { return closed_; }

private:
    void refuseIrregularFiles();
    void settleCompactionFile();
    void openHandles();
    void closeHandles();
    // Closes the handles on the flushing thread, once its queue reaches them.
    void retireHandles();
    void cutFailedWrite();
    void ensureOpen();
    LoadReport setAsideDamage(const std::vector<BoxLoader::Damage>& damage);
    // Puts in the box file's place a copy without the damaged stretches.
    void rewriteWithout(const std::vector<BoxLoader::Damage>& damage);
    void scheduleFlush();
    void queueFlush();
    // Ends the compaction under way without switching and removes its file.
    void abandonCompaction();
    void removeCompactionFile();

    FileSystem& fs_;
    Executor& executor_;
    BackgroundRunner& runner_;
    BoxPaths paths_;
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<RandomAccessFile> readRaf_;
    std::unique_ptr<RandomAccessFile> writeRaf_;
    int64_t writeOffset_ = 0;
    std::shared_ptr<CompactionCopy> copy_;
    std::unique_ptr<BackgroundTask> copyTask_;
    std::shared_ptr<const FailureListener> failureListener_;
    bool flushScheduled_ = false;
    bool closed_ = false;
    // A failed append that could not be cut off: the file holds bytes past
    // `writeOffset_` that memory does not. Nothing reads past `writeOffset_`
    // (a compaction copies only up to it) and the next append cuts them first.
    bool holdsFailedWrite_ = false;
    // Declared last: destroyed first, it waits for the flushes that use the handles.
    std::unique_ptr<SerialQueue> flushes_;
};

}  // namespace dorv
