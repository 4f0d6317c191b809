/*
 * Reads and judges length-prefixed frames at any offset of a file. A frame starts with a four-byte
 * length that counts the whole frame, then a key kind byte and the key, and ends with a CRC-32 of
 * what precedes it. Reads go through `bytes` and its one buffer, so a later call may replace what
 * an earlier span showed. `headAt` and `keyAt` look only at a frame's first bytes, `soundFrameAt`
 * also tests the checksum through `crcOf`, and `walk` steps from head to head.
 */
#include "frame_window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "batch_mark.h"
#include "crc32.h"
#include "utf8.h"

namespace dorv {

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 16;
// The prefixes' CRCs are kept this far apart: a run's CRC then costs at most
// twice this much checksumming, however long the run.
constexpr int64_t kPrefixStep = 4096;
}  // namespace

// Little-endian: the bytes 1, 2, 0, 0 give 513.
uint32_t u32At(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// A request outside the buffer reloads it from `at` on, with 64 KiB or more where the file has
// them, so small steps forward seldom reach the file.
std::span<const uint8_t> FrameWindow::bytes(int64_t at, std::size_t n) {
    if (at >= length_) return {};
    n = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(n), length_ - at));
    const int64_t bufferEnd = bufferAt_ + static_cast<int64_t>(buffer_.size());
    if (at < bufferAt_ || at + static_cast<int64_t>(n) > bufferEnd) {
        const auto size = static_cast<std::size_t>(
            std::min<int64_t>(static_cast<int64_t>(std::max(n, kBlock)), length_ - at));
        buffer_.clear();
        buffer_.resize(size);
        file_.setPosition(at);
        // A short read shrinks the buffer to what came, so callers must check the size they get.
        buffer_.resize(file_.read(buffer_.data(), size));
        bufferAt_ = at;
        if (buffer_.size() < n) n = buffer_.size();
    }
    return {buffer_.data() + (at - bufferAt_), n};
}

// For `at` = 10000, entry 2 covers 8192 bytes and the other 1808 are added to it. The table grows
// only as far as asked.
uint32_t FrameWindow::prefixCrc(int64_t at) {
    const auto step = static_cast<std::size_t>(at / kPrefixStep);
    while (prefixes_.size() <= step) {
        const int64_t from = static_cast<int64_t>(prefixes_.size() - 1) * kPrefixStep;
        const auto block = bytes(from, static_cast<std::size_t>(kPrefixStep));
        prefixes_.push_back(Crc32::extend(prefixes_.back(), block.data(), block.size()));
    }
    const int64_t from = static_cast<int64_t>(step) * kPrefixStep;
    const auto rest = bytes(from, static_cast<std::size_t>(at - from));
    return Crc32::extend(prefixes_[step], rest.data(), rest.size());
}

uint32_t FrameWindow::crcOf(int64_t from, int64_t to) {
    if (to - from <= 2 * kPrefixStep) {
        const auto run = bytes(from, static_cast<std::size_t>(to - from));
        return Crc32::extend(0, run.data(), run.size());
    }
    // Both prefixes begin at byte 0, so taking the shorter out of the longer leaves the run's CRC.
    return Crc32::combine(prefixCrc(from), prefixCrc(to), to - from);
}

bool FrameWindow::mayStartFrame(int64_t at, int64_t end) {
    // `headAt` accepts a length that reaches past `end`: here it rules the place out, while `walk`
    // lets such a frame take the rest.
    const Head head = headAt(at, end);
    return head.legible && head.length <= end - at;
}

FrameWindow::Head FrameWindow::headAt(int64_t at, int64_t end) {
    Head head;
    const auto start = bytes(at, 6);
    if (start.size() < 4) return head;
    head.length = u32At(start.data());
    if (start.size() < 6) return head;
    if (start[4] == 0) {
        head.keyBytes = 5;
    } else if (start[4] == 1) {
        head.keyBytes = 2 + std::size_t{start[5]};
    } else {
        return head;
    }
    // An integer key takes 5 bytes, so its frame needs at least 4 + 5 + 4 = 13.
    if (head.length < 4 + head.keyBytes + 4 || at + 4 + static_cast<int64_t>(head.keyBytes) > end) return head;
    if (start[4] == 1) {
        const auto key = bytes(at + 6, start[5]);
        if (key.size() < start[5]) return head;
        const std::string_view text(reinterpret_cast<const char*>(key.data()), key.size());
        if (!utf8::isValid(text)) return head;
        head.mark = text.starts_with(BatchMark::kPrefix);
    }
    head.legible = true;
    return head;
}

std::optional<uint32_t> FrameWindow::soundFrameAt(int64_t at, int64_t end) {
    const auto head = bytes(at, 4);
    if (head.size() < 4) return std::nullopt;
    const uint32_t length = u32At(head.data());
    if (length < 8 || length > end - at) return std::nullopt;
    const uint32_t crc = crcOf(at, at + length - 4);
    const auto stored = bytes(at + length - 4, 4);
    if (stored.size() < 4 || crc != u32At(stored.data())) return std::nullopt;
    return length;
}

std::optional<Key> FrameWindow::keyAt(int64_t at, int64_t end) {
    // Enough for the longest key: length field, kind, size byte and 255 bytes of text.
    const auto frame = bytes(at, static_cast<std::size_t>(std::min<int64_t>(end - at, 4 + 2 + 255)));
    if (frame.size() < 9) return std::nullopt;
    if (frame[4] == 0) return Key(int64_t{u32At(frame.data() + 5)});
    if (frame[4] != 1 || frame.size() < 6 + std::size_t{frame[5]}) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(frame.data() + 6), frame[5]);
    if (!utf8::isValid(text)) return std::nullopt;
    return Key(std::move(text));
}

bool FrameWindow::isMarkAt(int64_t at, int64_t end) {
    const auto key = keyAt(at, end);
    return key && BatchMark::isReserved(*key);
}

FrameWindow::Walk FrameWindow::walk(int64_t from, int64_t to, double averageFrame) {
    Walk walk;
    int64_t at = from;
    while (at < to) {
        // A legible head has a length of at least 10, so each turn moves `at` forward.
        const Head head = headAt(at, to);
        if (!head.legible) break;
        if (!head.mark) {
            ++walk.records;
            if (auto key = keyAt(at, to)) walk.keys.push_back(std::move(*key));
        }
        // A frame that claims more than is left holds the rest.
        at = head.length > to - at ? to : at + head.length;
    }
    // With 1000 bytes left and an average of 300, this adds 3; 100 bytes would round to 0.
    if (at < to && averageFrame > 0)
        walk.records += std::llround(static_cast<double>(to - at) / averageFrame);
    if (walk.records == 0 && to > from) walk.records = 1;
    return walk;
}

}  // namespace dorv
