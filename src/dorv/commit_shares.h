#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_system.h"
#include "frame.h"
#include "share_mark.h"
#include "type_registry.h"

namespace dorv {

// The head of a commit's shares (see ShareMark): every box of the commit.
struct ShareHead {
    uint64_t commit = 0;
    std::vector<ShareMark::Member> members;  // in their order
};

// Keeps, while a box file loads, the last whole head among its frames.
class ShareHeads {
public:
    void see(const Frame& frame);
    const std::optional<ShareHead>& last() const { return last_; }

private:
    std::optional<ShareHead> pending_;
    std::optional<ShareHead> last_;
};

// What the shares of a commit tell of it without its journal.
//
// A box whose file ends with its share of a commit, whole or cut short,
// cannot know by itself whether the commit finished: it looks at the other
// boxes' files. A box that still holds the commit's head where the head
// says holds nothing else of the file since, so it must hold its share after
// the head: when it does not, the commit did not finish (the heads reached
// the disk before any share was written). A box whose head is gone was
// compacted or rewritten since, which only a finished commit allows.
class CommitShares {
public:
    // The head of a commit over boxes (folded name, file length before the
    // commit), each share starting after the head.
    static ShareHead headFor(const TypeRegistryImpl& registry, uint64_t commit,
                             const std::vector<std::pair<std::string, int64_t>>& boxes);
    // The head as every box of its commit holds it: one batch.
    static std::vector<uint8_t> encode(const TypeRegistryImpl& registry, const ShareHead& head);

    // Where the box `self` of the folder `dir`, whose file `file` holds
    // `head` as its last head, must be cut back to take back its share of a
    // commit that did not finish; nothing when it holds none of it, or the
    // commit is whole, or the file was rewritten since. Keeps the head, so
    // that the other boxes still find it.
    static std::optional<int64_t> shareToTakeBack(FileSystem& fs, const TypeRegistryImpl& registry,
                                                  const std::string& dir, const std::string& self,
                                                  const ShareHead& head, RandomAccessFile& file);
};

}  // namespace dorv
