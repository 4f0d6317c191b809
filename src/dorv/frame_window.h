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

    // The CRC-32 of the bytes [from, to). A long run costs no more than a
    // short one: its CRC is worked out from the CRCs of the file's prefixes,
    // kept every few KiB once a long run needs them (at most one pass over
    // the file for all the runs asked for).
    uint32_t crcOf(int64_t from, int64_t to);

    // The length of the frame at `at` when it is sound (its length fits
    // before `end` and its checksum holds), without decoding it. Costs a few
    // KiB of checksumming however long the frame claims to be.
    std::optional<uint32_t> soundFrameAt(int64_t at, int64_t end);
    // Whether a frame could start at `at` at all: a length that fits before
    // `end` and a legible key (see Head). Cheap; rules out most places.
    bool mayStartFrame(int64_t at, int64_t end);

    // What the first bytes of a frame at `at` say, however damaged the rest is.
    struct Head {
        uint32_t length = 0;  // its length field (0 when fewer than 4 bytes are left)
        // Its key is whole before `end` and of a known kind (an integer, or a
        // string of valid UTF-8), and the length field leaves room for it and
        // the checksum.
        bool legible = false;
        std::size_t keyBytes = 0;  // the key's encoded size, when legible
        bool mark = false;         // the key is a batch mark's (see BatchMark), when legible
    };
    Head headAt(int64_t at, int64_t end);
    // The key of the frame at `at` as far as its bytes give one, however
    // damaged the rest of the frame is.
    std::optional<Key> keyAt(int64_t at, int64_t end);
    // Whether the frame at `at` is a batch mark (see BatchMark).
    bool isMarkAt(int64_t at, int64_t end);

    // What a walk over [from, to) by the frames' length fields finds: how
    // many frames other than marks start there, and the keys still legible
    // in them. The walk follows frames whose head is legible and that end
    // within the span. Where it stops before `to`, the rest is counted as
    // so many frames of `averageFrame` bytes when one is given (damage that
    // hides where frames start, such as a zeroed block); else, or when that
    // comes to none, as one frame when nothing was counted.
    struct Walk {
        int64_t records = 0;
        std::vector<Key> keys;
    };
    Walk walk(int64_t from, int64_t to, double averageFrame = 0);

private:
    // The CRC of the file's first `at` bytes.
    uint32_t prefixCrc(int64_t at);

    RandomAccessFile& file_;
    int64_t length_;
    std::vector<uint8_t> buffer_;
    int64_t bufferAt_ = 0;
    std::vector<uint32_t> prefixes_{0};  // the CRC of the file's first i * kPrefixStep bytes
};

uint32_t u32At(const uint8_t* p);

}  // namespace dorv
