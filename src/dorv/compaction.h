#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "file_system.h"

namespace dorv {

// Where a live frame stands in the box file.
struct FrameSpan {
    int64_t offset;
    int64_t length;
};

// The files of one box: "<name>.dorv", "<name>.dorvc" while a compaction
// runs, "<name>.lock" while the box is open.
struct BoxPaths {
    std::string dir;
    std::string box;
    std::string compaction;
    std::string lock;
    std::string name;  // the box's folded name

    static BoxPaths of(const std::string& name, std::string dir);
};

// The copy half of a compaction. It copies the frames that were live when
// it was made, byte for byte and in file order, into the compaction file.
// Frames once written never change, and writes made meanwhile only append
// past `snapshotEnd`, so the copy needs nothing from the box and can run on
// a worker thread; the switch (the box's backend) appends what came after
// the snapshot and swaps the files.
//
// Which frames were live it reads from the file too: the box holds exactly
// what its file replays to, so the last frame of each key before the
// snapshot is live unless it is a deletion. Nothing walks the box's records
// on the owning thread to find out.
class CompactionCopy {
public:
    CompactionCopy(FileSystem& fs, BoxPaths paths, int64_t snapshotEnd);

    // Never throws: a failure is kept for the switch to report.
    void run();
    // Asks a running copy to stop soon; it then fails.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    void rethrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

    int64_t snapshotEnd() const { return snapshotEnd_; }
    int64_t copiedBytes() const { return copiedBytes_; }
    // Where a frame of the old file stands in the new one: frames of the
    // snapshot in their copied place, later frames behind the copy.
    int64_t newOffset(int64_t oldOffset) const;

private:
    // Every frame up to the snapshot is checked as the store reads it (its
    // length and CRC), so a damaged file fails the copy instead of being
    // misread into the new one.
    void findLiveFrames(RandomAccessFile& in);
    void copyFrames(RandomAccessFile& in);

    FileSystem& fs_;
    BoxPaths paths_;
    std::vector<FrameSpan> live_;   // in file order
    // Old offset to new, for the switch, which asks once for every record.
    std::unordered_map<int64_t, int64_t> newOffsets_;
    int64_t snapshotEnd_;
    int64_t copiedBytes_ = 0;
    std::atomic<bool> cancelled_{false};
    std::exception_ptr failure_;
};

// Streams `length` bytes from `from` at its position to `to` at its own,
// through a buffer of bounded size.
void copyBytes(RandomAccessFile& from, RandomAccessFile& to, int64_t length);

}  // namespace dorv
