#include "frame_window.h"

#include <algorithm>

#include "batch_mark.h"
#include "crc32.h"
#include "utf8.h"

namespace dorv {

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 16;
}  // namespace

uint32_t u32At(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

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
        buffer_.resize(file_.read(buffer_.data(), size));
        bufferAt_ = at;
        if (buffer_.size() < n) n = buffer_.size();
    }
    return {buffer_.data() + (at - bufferAt_), n};
}

bool FrameWindow::mayStartFrame(int64_t at, int64_t end) {
    const auto head = bytes(at, 6);
    if (head.size() < 6) return false;
    const uint32_t length = u32At(head.data());
    if (length < 9 || length > end - at) return false;
    return head[4] == 0 || (head[4] == 1 && 4 + 2 + std::size_t{head[5]} + 4 <= length);
}

std::optional<uint32_t> FrameWindow::soundFrameAt(int64_t at, int64_t end) {
    const auto head = bytes(at, 4);
    if (head.size() < 4) return std::nullopt;
    const uint32_t length = u32At(head.data());
    if (length < 8 || length > end - at) return std::nullopt;
    // Through the window a block at a time: a length read from damage may
    // claim most of the file.
    uint32_t crc = 0;
    for (int64_t from = at, to = at + length - 4; from < to;) {
        const auto block = bytes(from, static_cast<std::size_t>(std::min<int64_t>(to - from, kBlock)));
        if (block.empty()) return std::nullopt;
        crc = Crc32::extend(crc, block.data(), block.size());
        from += static_cast<int64_t>(block.size());
    }
    const auto stored = bytes(at + length - 4, 4);
    if (stored.size() < 4 || crc != u32At(stored.data())) return std::nullopt;
    return length;
}

std::optional<Key> FrameWindow::keyAt(int64_t at, int64_t end) {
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

FrameWindow::Walk FrameWindow::walk(int64_t from, int64_t to) {
    Walk walk;
    for (int64_t at = from; at < to;) {
        const auto head = bytes(at, 4);
        const uint32_t length = head.size() == 4 ? u32At(head.data()) : 0;
        if (length < 8) break;
        if (!isMarkAt(at, to)) {
            ++walk.records;
            if (auto key = keyAt(at, std::min<int64_t>(to, at + length))) walk.keys.push_back(std::move(*key));
        }
        at += length;
    }
    if (walk.records == 0 && to > from) walk.records = 1;
    return walk;
}

}  // namespace dorv
