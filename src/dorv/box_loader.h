#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "file_system.h"
#include "frame_helper.h"
#include "frame_window.h"
#include "type_registry.h"

namespace dorv {

// Loads a box file into a sink, frame by frame in file order, and finds the
// stretches that must be set aside: damaged bytes, sound frames whose
// content cannot be read, and every batch that is not whole.
//
// Past damage it takes up the sound frames again, so a few bad bytes cost
// only the records they hit. Where it takes up again matters: a value may
// hold the bytes of whole frames (a record that keeps another box's bytes),
// and a frame shape inside a damaged frame must not come back as a record.
// Frames inside a value end before the checksum of the frame holding them,
// where no sound frame starts, so their chain of frames breaks off there,
// while the frames of the file chain on to its end. It takes up again:
//   1. where the damaged frame's own length (or its batch's mark) says it
//      ends, when a sound frame stands there: a frame whose value or
//      checksum was hit is set aside alone, the frames in its value with it;
//   2. else at the first place whose chain holds on to the end of the file,
//      across any later damage whose frame's length leads on to sound frames;
//   3. else, when the nearest chain breaks off at damage that hides where
//      its frame began, at that chain, unless a chain that holds on starts
//      within as many bytes after the break as the broken chain spans (at
//      most kLookPastBrokenChain): that is the case of frames inside a value,
//      broken off by the few bytes left of the value and its checksum.
// So a frame shape inside a value can come back only when damage hides the
// head of the frame holding it, and more than kLookPastBrokenChain bytes of
// that value follow the frames in it, and a second damaged place follows.
//
// A batch (see BatchMark) with any damage in it is set aside whole: its
// frames were written as one and none of them may stand alone. It is the
// batch's mark that says where it ends, so loading takes up after it.
class BoxLoader {
public:
    static constexpr int64_t kLookPastBrokenChain = 256;

    struct Damage {
        int64_t from = 0;
        int64_t to = 0;
        std::string cause;  // the reader's reason for a sound frame it could not read
    };

    // `shared`: the table of values the records share, when the opens share one.
    BoxLoader(RandomAccessFile& file, const TypeRegistryImpl& registry, FrameHelper::FrameSink sink,
              SharedValues* shared = nullptr);

    // Loads the whole file; gives what must be set aside, in file order.
    std::vector<Damage> load();

private:
    struct Batch {
        int64_t start = 0;
        int64_t end = 0;
        std::vector<Frame> held;
    };

    void take(Frame&& frame);
    // Where loading takes up again after damage at `at`; fills in the damage.
    int64_t resume(int64_t at, const std::exception_ptr& error, Damage& damage);
    int64_t resync(std::optional<int64_t> preferred, int64_t scanFrom);
    // Where the chain of sound frames from `at` breaks off (the end of the file at most).
    int64_t chainEnd(int64_t at);
    // Whether the chain from `at` reaches the end of the file, leading on
    // past each break by the length of the damaged frame there.
    bool holdsOn(int64_t at);
    void add(std::vector<Damage>& all, Damage damage) const;

    RandomAccessFile& file_;
    const TypeRegistryImpl& registry_;
    FrameHelper::FrameSink sink_;
    SharedValues* shared_;
    FrameWindow window_;
    int64_t end_;
    int64_t next_ = 0;  // where the frame the sink gets next began
    std::optional<Batch> batch_;
    std::unordered_map<int64_t, int64_t> chainEnd_;
};

}  // namespace dorv
