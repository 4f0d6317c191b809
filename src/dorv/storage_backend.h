#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "executor.h"
#include "file_system.h"
#include "frame.h"
#include "frame_helper.h"
#include "type_registry.h"

namespace dorv {

// The files of one box: "<name>.dorv", "<name>.dorvc" while a compaction
// runs, "<name>.lock" while the box is open.
struct BoxPaths {
    std::string dir;
    std::string box;
    std::string compaction;
    std::string lock;

    static BoxPaths of(const std::string& name, std::string dir);
};

// The file side of one open box: locks it, loads it, appends batches,
// empties it, rewrites it on compaction and flushes what was written once
// per event-loop turn. Every operation is synchronous.
class StorageBackend : public std::enable_shared_from_this<StorageBackend> {
public:
    StorageBackend(FileSystem& fs, Executor& executor, BoxPaths paths);
    ~StorageBackend();
    StorageBackend(const StorageBackend&) = delete;
    StorageBackend& operator=(const StorageBackend&) = delete;

    // Locks the box (before touching any of its files), settles a leftover
    // compaction file, opens the handles and hands every sound frame to the
    // sink. A damaged tail is saved beside the box, reported and cut off.
    void initialize(const TypeRegistryImpl& registry, const FrameHelper::FrameSink& sink);

    // Appends an encoded batch in one write and gives each frame's offset.
    // A failed append leaves the file as it was before it.
    std::vector<int64_t> writeFrames(std::span<const uint8_t> bytes, const std::vector<int64_t>& lengths);
    void clear();
    void close();

    // Rewrites the box file with exactly the given live frames (each with
    // its offset and length in the current file), in file order, and renumbers
    // their offsets. On failure the old file stays in place and stays writable.
    void compact(const std::vector<Frame*>& frames);

    // Writes what is buffered to the disk now (also done at the end of every
    // turn in which the box was written).
    void flushToDisk();

    const std::string& path() const { return paths_.box; }
    int64_t writeOffset() const { return writeOffset_; }
    bool isClosed() const { return closed_; }

private:
    void settleCompactionFile();
    void openHandles();
    void closeHandles();
    void ensureOpen();
    void recover(int64_t offset);
    // The bytes of the box file from `offset` to its end.
    std::vector<uint8_t> readTail(int64_t offset);
    void scheduleFlush();
    void copyLiveFrames(std::vector<Frame*>& sorted);

    FileSystem& fs_;
    Executor& executor_;
    BoxPaths paths_;
    std::unique_ptr<FileLock> lock_;
    std::unique_ptr<RandomAccessFile> readRaf_;
    std::unique_ptr<RandomAccessFile> writeRaf_;
    int64_t writeOffset_ = 0;
    bool flushScheduled_ = false;
    bool closed_ = false;
};

}  // namespace dorv
