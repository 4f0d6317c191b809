#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "file_system.h"
#include "key.h"

namespace dorv {

// Reads a box file at any place through one buffer, for the work that moves
// back and forth over a damaged file (the search for sound frames past the
// damage) without loading the whole file.
class FrameWindow {
public:
    FrameWindow(RandomAccessFile& file, int64_t length) : file_(file), length_(length) {}

    int64_t length() const { return length_; }
    // The `n` bytes at `at`, fewer at the end of the file; valid until the next call.
    std::span<const uint8_t> bytes(int64_t at, std::size_t n);

    // The length of the frame at `at` when it is sound (its length fits
    // before `end` and its checksum holds), without decoding it.
    std::optional<uint32_t> soundFrameAt(int64_t at, int64_t end);
    // Whether a frame could start at `at` at all: a length that fits before
    // `end` and a key of a known kind. Cheap; rules out most places.
    bool mayStartFrame(int64_t at, int64_t end);
    // The key of the frame at `at` as far as its bytes give one, however
    // damaged the rest of the frame is.
    std::optional<Key> keyAt(int64_t at, int64_t end);
    // Whether the frame at `at` is a batch mark (see BatchMark).
    bool isMarkAt(int64_t at, int64_t end);

    // What a walk over [from, to) by the frames' length fields finds: how
    // many frames other than marks start there (at least one when the span
    // is not empty, for damage that hides where frames start) and the keys
    // still legible in them.
    struct Walk {
        int64_t records = 0;
        std::vector<Key> keys;
    };
    Walk walk(int64_t from, int64_t to);

private:
    RandomAccessFile& file_;
    int64_t length_;
    std::vector<uint8_t> buffer_;
    int64_t bufferAt_ = 0;
};

uint32_t u32At(const uint8_t* p);

}  // namespace dorv
