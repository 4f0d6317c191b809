#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame.h"

namespace dorv {

// The frames of its own that the store writes around each box's share of a
// commit across boxes, so that every share tells what recovery needs to
// know whether its commit is whole, even when the commit's journal is lost.
//
// Each is a deletion of a key that no record may have (see BatchMark), so
// a reader that knows nothing of them deletes a key that is absent, which
// changes nothing, and a compaction leaves them out. In each box of the
// commit, in this order:
//   - the head: a batch of one member frame per box of the commit, the same
//     bytes in every box, naming each box and where its share begins;
//   - the share: pieces, each a batch whose first frame is the piece frame;
//   - the end frame, the last frame of the last piece.
// The heads reach the disk before any share is written.
class ShareMark {
public:
    static constexpr std::string_view kPrefix{"\0dorv-share ", 12};

    struct Member {
        std::size_t index = 0;  // its place among the boxes of the commit
        std::size_t count = 0;  // how many boxes the commit wrote
        std::string box;        // the box's folded name (a key holds 214 bytes of it)
        int64_t start = 0;      // where its share begins: the end of its head
    };

    // A number no other commit had, as far as chance goes.
    static uint64_t newCommit();

    static Frame member(uint64_t commit, const Member& member);
    static Frame piece(uint64_t commit);
    static Frame end(uint64_t commit);

    // The commit and the member a frame names, when it is a member frame.
    static std::optional<std::pair<uint64_t, Member>> memberOf(const Frame& frame);
};

}  // namespace dorv
