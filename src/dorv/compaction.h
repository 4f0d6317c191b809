#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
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

    // The longest box name: its files' names fit every file system, and a
    // commit's head names it in one key.
    static constexpr std::size_t kLongestName = 200;

    static BoxPaths of(const std::string& name, std::string dir);
    // Whether a folded box name names a box of its folder and nothing else:
    // one file name of at most kLongestName bytes, without folder separators, drive
    // marks or control characters, and neither "." nor "..". The store opens
    // no other, so a name that a file of the store holds must be one.
    static bool isPlainName(std::string_view name);
};

// The copy half of a compaction. It copies the frames that were live when
// it was made, byte for byte and in file order, into the compaction file.
// Frames once written never change, and writes made meanwhile only append
// past `snapshotEnd`, so the copy needs nothing from the box and can run on
// a worker thread. It then follows the box's writes made meanwhile as the
// box publishes them, copying them whole (deletions and replaced frames
// too), and, on a thread of its own, goes on following them until the
// switch (the box's backend) asks it to finish: the switch then has only
// the last few to append before it swaps the files.
//
// Which frames were live it reads from the file too: the box holds exactly
// what its file replays to, so the last frame of each key before the
// snapshot is live unless it is a deletion. Nothing walks the box's records
// on the owning thread to find out.
class CompactionCopy {
public:
    CompactionCopy(FileSystem& fs, BoxPaths paths, int64_t snapshotEnd);

    // Never throws: a failure is kept for the switch to report. Calls
    // `caughtUp` once, when the copy has caught up with the box's writes
    // (or has failed) and may be switched; then, when `follow` is set (the
    // copy runs beside the owning thread), follows the writes on.
    void run(const std::function<void()>& caughtUp = {}, bool follow = false);
    // Asks a running copy to stop following the writes: it copies what was
    // published up to now, flushes its file and ends.
    void finish() { finishing_ = true; }
    // Asks a running copy to stop soon; it then fails.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    void rethrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

    // The box file holds sound frames up to `end`: the copy may take them.
    // Called on the owning thread after each write, while the copy runs.
    void publish(int64_t end) { published_.store(end, std::memory_order_release); }

    int64_t snapshotEnd() const { return snapshotEnd_; }
    // How much of the old file the copy holds once it has ended: what is
    // past this the switch appends.
    int64_t copiedEnd() const { return copiedEnd_; }

private:
    // Every frame up to the snapshot is checked as the store reads it (its
    // length and CRC), so a damaged file fails the copy instead of being
    // misread into the new one.
    void findLiveFrames(RandomAccessFile& in);
    void copyFrames(RandomAccessFile& in, RandomAccessFile& out);
    // Appends the writes published since the copy last caught up; gives
    // whether there were any.
    bool catchUp(RandomAccessFile& in, RandomAccessFile& out);
    // Catches up until finished, or until the box has written nothing for long.
    void followWrites(RandomAccessFile& in, RandomAccessFile& out);
    void throwIfCancelled() const;

    FileSystem& fs_;
    BoxPaths paths_;
    std::vector<FrameSpan> live_;   // in file order
    int64_t snapshotEnd_;
    int64_t copiedEnd_;
    std::atomic<int64_t> published_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finishing_{false};
    std::exception_ptr failure_;
};

// Streams `length` bytes from `from` at its position to `to` at its own,
// through a buffer of bounded size.
void copyBytes(RandomAccessFile& from, RandomAccessFile& to, int64_t length);

}  // namespace dorv
