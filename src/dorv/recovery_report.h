#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "key.h"

namespace dorv {

// One stretch of a box file that opening it found unsound and set aside.
struct SetAsidePart {
    int64_t offset = 0;      // where it began in the file as it was found
    int64_t bytes = 0;
    std::string keptIn;      // the side file holding the bytes
    // The records it held as far as the damage lets them be counted: at
    // least one; a zeroed block hides how many it held.
    int64_t records = 0;
    // Why it was set aside: empty for bytes that are no sound frame (a torn
    // write, a damaged block); the reader's reason for a sound frame it could
    // not read.
    std::string cause;
};

// What opening a box set aside.
struct BoxRecovery {
    std::string box;         // the box's folded name
    std::vector<SetAsidePart> parts;
    // Records of the box, as opened, whose keys the set-aside bytes also
    // hold: a set-aside frame may have been a later version or a deletion
    // of them, so they may now stand as they were before it.
    std::vector<Key> mayBeOlder;
    // Records of the box, as opened, read right after a stretch set aside
    // that may have held the mark of their batch: they may have been saved
    // together with records that were set aside.
    std::vector<Key> mayBeInconsistent;
};

// A commit across boxes that a kill or a power cut interrupted, found and
// taken back when its folder was next opened: each box holds none of it.
struct RolledBackCommit {
    struct Box {
        std::string box;
        int64_t records = 0;  // the commit's records the box had received
        std::string keptIn;   // the side file holding them, when it had any
    };
    std::vector<Box> boxes;
};

}  // namespace dorv
