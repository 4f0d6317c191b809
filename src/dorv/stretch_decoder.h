#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "frame.h"
#include "shared_values.h"
#include "type_registry.h"

namespace dorv {

// A stretch of a box file as read: whole frames, and perhaps at its end the
// start of one that is not sound; then the frames decoded from it.
struct FrameStretch {
    std::vector<uint8_t> bytes;
    std::size_t end = 0;  // the frames to decode are bytes [0, end)
    int64_t offset = 0;   // where bytes[0] stands in the file
    std::vector<Frame> frames;
    // Where decoding stopped, in the file, at the first frame that is not
    // sound or could not be read (with the reader's error); -1 when at none.
    int64_t stopAt = -1;
    std::exception_ptr stopError;
    // Anything else that went wrong decoding it (memory ran out): not the
    // file's fault, so it is thrown to the caller, not taken for damage.
    std::exception_ptr failure;
};

// Decodes the stretches of one file side by side and gives them back in the
// order they were handed in, so that the frames reach the box in file order
// as if read one after another. The values the records share are shared
// across all stretches, and with other files when a table is given. The
// calling thread decodes too while it waits, so with no workers it decodes
// every stretch itself, one by one.
class StretchDecoder {
public:
    // `shared`, when given, must outlive the decoder.
    StretchDecoder(const TypeRegistryImpl& registry, std::size_t workers, SharedValues* shared = nullptr);
    ~StretchDecoder();
    StretchDecoder(const StretchDecoder&) = delete;
    StretchDecoder& operator=(const StretchDecoder&) = delete;

    // How many threads beside the caller's are worth starting on this computer.
    static std::size_t usefulWorkers();

    void submit(FrameStretch stretch);
    // Stretches handed in and not yet taken back.
    std::size_t pending() const;
    // The earliest stretch handed in and not taken back, decoded.
    FrameStretch next();

private:
    struct Slot {
        enum class State { queued, decoding, done };
        FrameStretch stretch;
        State state = State::queued;
    };

    void serve();
    Slot* firstQueued();
    // Decodes the first queued stretch with the lock released; false when none is queued.
    bool decodeOne(std::unique_lock<std::mutex>& lock, SharedValueCache& cache);
    void decode(FrameStretch& stretch, SharedValueCache& cache) const;

    const TypeRegistryImpl& registry_;
    std::unique_ptr<SharedValues> ownShared_;  // when no table is given
    SharedValues& shared_;
    SharedValueCache callerCache_{shared_};
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable decoded_;
    std::deque<Slot> slots_;
    bool quitting_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace dorv
