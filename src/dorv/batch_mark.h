#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame.h"

namespace dorv {

// A batch of more than one frame reaches the file behind a mark: a deletion
// frame of a key no record may have, whose text holds the byte length of the
// frames that follow it. A reader that knows nothing of marks deletes a key
// that is absent, which changes nothing, so a file with marks still loads
// frame by frame as before. Recovery keeps the frames behind a mark only when
// every one of them is sound: a batch torn by a kill or a power cut is set
// aside whole.
//
// The length is written in sixteen hexadecimal digits, so a mark is always
// 38 bytes long and can be written before the batch's length is known and
// filled in afterwards.
class BatchMark {
public:
    // Keys the store keeps for its own frames (marks, and the frames of a
    // commit's shares) begin with this; writes refuse them.
    static constexpr std::string_view kReservedPrefix{"\0dorv-", 6};
    static constexpr std::string_view kPrefix{"\0dorv-batch ", 12};
    static constexpr std::size_t kDigits = 16;

    // A key the store keeps for itself: writes refuse it.
    static bool isReserved(const Key& key);
    // The mark of a batch of `length` bytes.
    static Frame of(uint64_t length);
    // The length of the batch a frame marks, or nothing when it is no mark.
    static std::optional<uint64_t> lengthOf(const Frame& frame);
};

}  // namespace dorv
