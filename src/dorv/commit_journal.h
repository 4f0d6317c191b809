#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "file_system.h"

namespace dorv {

// The journal of a commit across boxes: a small file in the boxes' folder
// naming each box and its file length before the commit. It is on the disk
// before any box is written and is removed once every box is, so a journal
// found at open means a commit that did not finish: each box it names is cut
// back to its length. It is written whole under another name first, so that
// the journal never stands torn under its own name.
//
// A journal is used only when it is whole (its checksum holds) and names
// only boxes of its folder, each once, as the store writes it: a file that
// anything else could have cut, zeroed or written must never decide which
// files are cut. One that is not is refused, and the shares of the commit
// tell instead (see CommitShares).
class CommitJournal {
public:
    struct Entry {
        std::string box;   // the box's folded name
        int64_t length = 0;
    };
    // What a journal found on the disk holds.
    struct Contents {
        std::vector<Entry> entries;
        // Why it cannot be used; empty when it can.
        std::string refusal;
    };

    static std::string pathIn(const std::string& dir);
    // Where it is written before it takes its name. One that a kill or a
    // power cut left there is never read, and the next journal replaces it.
    static std::string unfinishedPathIn(const std::string& dir);
    // Writes the journal and makes it durable, folder entry included.
    static void write(FileSystem& fs, const std::string& dir, const std::vector<Entry>& entries);
    static Contents read(FileSystem& fs, const std::string& dir);
    // Removes it and makes that durable.
    static void remove(FileSystem& fs, const std::string& dir);
};

}  // namespace dorv
