#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "file_system.h"

namespace dorv {

// The journal of a commit across boxes: a small file in the boxes' folder
// naming each box and its file length before the commit. It is on the disk
// before any box is written and is removed once every box is, so a journal
// found at open means a commit that did not finish: each box it names is cut
// back to its length. A journal that is not whole was cut short before any
// box was written and is only removed.
class CommitJournal {
public:
    struct Entry {
        std::string box;   // the box's folded name
        int64_t length = 0;
    };

    static std::string pathIn(const std::string& dir);
    // Writes the journal and makes it durable, folder entry included.
    static void write(FileSystem& fs, const std::string& dir, const std::vector<Entry>& entries);
    // The journal's entries; nothing when it is not whole.
    static std::optional<std::vector<Entry>> read(FileSystem& fs, const std::string& dir);
    // Removes it and makes that durable.
    static void remove(FileSystem& fs, const std::string& dir);
};

}  // namespace dorv
