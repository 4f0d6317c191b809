#include "compaction.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "crc32.h"
#include "dorv_error.h"
#include "frame_window.h"

namespace dorv {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

constexpr std::size_t kBufferSize = 64000;

[[noreturn]] void unexpectedEof() { throw DorvError("Could not compact box: Unexpected EOF."); }

[[noreturn]] void damagedFrame(int64_t offset) {
    throw DorvError("Could not compact box: the frame at " + std::to_string(offset) + " is damaged.");
}

// The bytes of a frame's key after its length: a kind byte, then four bytes
// of an integer or a length byte and the text. 0 when the frame cannot hold it.
std::size_t keyBytes(const uint8_t* frame, std::size_t length) {
    constexpr std::size_t kHead = 4, kCrc = 4;
    const std::size_t room = length - kHead - kCrc;
    const uint8_t* key = frame + kHead;
    std::size_t n = 0;
    if (room >= 1 && key[0] == 0) n = 5;
    if (room >= 2 && key[0] == 1) n = 2 + std::size_t{key[1]};
    return n <= room ? n : 0;
}

// Streams the old box file front to back; gaps are read through, not sought over.
class BufferedFileReader {
public:
    explicit BufferedFileReader(RandomAccessFile& file) : file_(file), buffer_(kBufferSize) {}

    int64_t filePosition() const { return readFromFile_ - static_cast<int64_t>(valid_ - pos_); }

    // Makes at least n unread bytes available if the file has them.
    std::size_t loadBytes(std::size_t n) {
        if (valid_ - pos_ >= n) return valid_ - pos_;
        if (buffer_.size() < n) buffer_.resize(n);
        const std::size_t unread = valid_ - pos_;
        std::memmove(buffer_.data(), buffer_.data() + pos_, unread);
        pos_ = 0;
        const std::size_t got = file_.read(buffer_.data() + unread, buffer_.size() - unread);
        valid_ = unread + got;
        readFromFile_ += static_cast<int64_t>(got);
        return valid_;
    }

    void skip(std::size_t n) {
        while (n > 0) {
            if (loadBytes(1) == 0) unexpectedEof();
            const std::size_t step = std::min(n, valid_ - pos_);
            pos_ += step;
            n -= step;
        }
    }

    const uint8_t* take(std::size_t n) {
        const uint8_t* p = peek(n);
        pos_ += n;
        return p;
    }

    // The next n bytes, left unread; valid until the next call.
    const uint8_t* peek(std::size_t n) {
        if (loadBytes(n) < n) unexpectedEof();
        return buffer_.data() + pos_;
    }

private:
    RandomAccessFile& file_;
    std::vector<uint8_t> buffer_;
    std::size_t valid_ = 0;
    std::size_t pos_ = 0;
    int64_t readFromFile_ = 0;
};

// Gathers frames and writes them in chunks of at least 64000 bytes.
class BufferedFileWriter {
public:
    explicit BufferedFileWriter(RandomAccessFile& file) : file_(file) { bytes_.reserve(kBufferSize); }

    void append(const uint8_t* p, std::size_t n) {
        bytes_.insert(bytes_.end(), p, p + n);
        if (bytes_.size() >= kBufferSize) flush();
    }

    void flush() {
        if (bytes_.empty()) return;
        file_.writeAll(bytes_.data(), bytes_.size());
        bytes_.clear();
    }

private:
    RandomAccessFile& file_;
    std::vector<uint8_t> bytes_;
};

}  // namespace

BoxPaths BoxPaths::of(const std::string& name, std::string dir) {
    if (!dir.empty() && dir.back() == kSeparator) dir.pop_back();
    const std::string base = dir + kSeparator + name;
    return {dir, base + ".dorv", base + ".dorvc", base + ".lock", name};
}

bool BoxPaths::isPlainName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || (c >= 'A' && c <= 'Z');
    });
}

void copyBytes(RandomAccessFile& from, RandomAccessFile& to, int64_t length) {
    std::vector<uint8_t> buffer(static_cast<std::size_t>(std::min<int64_t>(length, kBufferSize)));
    while (length > 0) {
        const auto want = static_cast<std::size_t>(std::min<int64_t>(length, static_cast<int64_t>(buffer.size())));
        const std::size_t got = from.read(buffer.data(), want);
        if (got == 0) unexpectedEof();
        to.writeAll(buffer.data(), got);
        length -= static_cast<int64_t>(got);
    }
}

CompactionCopy::CompactionCopy(FileSystem& fs, BoxPaths paths, int64_t snapshotEnd)
    : fs_(fs), paths_(std::move(paths)), snapshotEnd_(snapshotEnd), copiedEnd_(snapshotEnd), published_(snapshotEnd) {}

void CompactionCopy::run(const std::function<void()>& caughtUp, bool follow) {
    bool told = false;
    const auto tell = [&] {
        if (!told && caughtUp) caughtUp();
        told = true;
    };
    try {
        auto in = fs_.open(paths_.box, OpenMode::Read);
        findLiveFrames(*in);
        in->setPosition(0);
        auto out = fs_.open(paths_.compaction, OpenMode::WriteTruncate);
        copyFrames(*in, *out);
        // A box written faster than this copies would keep it going for
        // ever: after a few rounds the switch may come.
        for (int round = 0; round < 8 && catchUp(*in, *out); ++round) {
        }
        // The new file reaches the disk off the owning thread, which waits
        // for the copy's last flush and then flushes only the last few frames.
        out->flushToDisk();
        tell();
        if (follow) followWrites(*in, *out);
        out->flushToDisk();
        out->close();
        in->close();
    } catch (...) {
        failure_ = std::current_exception();
    }
    tell();
}

void CompactionCopy::throwIfCancelled() const {
    if (cancelled_) throw DorvError("Could not compact box: the box was cleared or closed meanwhile.");
}

void CompactionCopy::findLiveFrames(RandomAccessFile& in) {
    BufferedFileReader reader(in);
    // By the key's bytes as stored: one key has one encoding.
    std::unordered_map<std::string, FrameSpan> lastOfKey;
    for (int64_t at = 0; at < snapshotEnd_;) {
        throwIfCancelled();
        const uint32_t length = u32At(reader.peek(4));
        if (length < 8 || length > snapshotEnd_ - at) damagedFrame(at);
        const uint8_t* frame = reader.take(length);
        const std::size_t key = keyBytes(frame, length);
        if (key == 0 || Crc32::compute(frame, 0, length - 4) != u32At(frame + length - 4)) damagedFrame(at);
        std::string keyText(reinterpret_cast<const char*>(frame + 4), key);
        if (4 + key + 4 == length)
            lastOfKey.erase(keyText);  // a deletion
        else
            lastOfKey.insert_or_assign(std::move(keyText), FrameSpan{at, length});
        at += length;
    }
    live_.reserve(lastOfKey.size());
    for (const auto& [key, span] : lastOfKey) live_.push_back(span);
    std::sort(live_.begin(), live_.end(), [](const FrameSpan& a, const FrameSpan& b) { return a.offset < b.offset; });
}

void CompactionCopy::copyFrames(RandomAccessFile& in, RandomAccessFile& out) {
    BufferedFileReader reader(in);
    BufferedFileWriter writer(out);
    for (const FrameSpan& frame : live_) {
        throwIfCancelled();
        reader.skip(static_cast<std::size_t>(frame.offset - reader.filePosition()));
        const auto length = static_cast<std::size_t>(frame.length);
        writer.append(reader.take(length), length);
    }
    writer.flush();
}

bool CompactionCopy::catchUp(RandomAccessFile& in, RandomAccessFile& out) {
    throwIfCancelled();
    const int64_t end = published_.load(std::memory_order_acquire);
    if (end <= copiedEnd_) return false;
    in.setPosition(copiedEnd_);
    copyBytes(in, out, end - copiedEnd_);
    copiedEnd_ = end;
    return true;
}

void CompactionCopy::followWrites(RandomAccessFile& in, RandomAccessFile& out) {
    // The switch comes in the owning thread's next turn and waits for this
    // loop to notice it, so it sleeps only briefly. A copy whose switch does
    // not come while the box rests this long leaves the rest to the switch.
    constexpr auto kPause = std::chrono::milliseconds(1);
    constexpr int kIdlePauses = 2000;
    bool unflushed = false;
    for (int idle = 0; !finishing_ && idle < kIdlePauses;) {
        std::this_thread::sleep_for(kPause);
        if (catchUp(in, out)) {
            idle = 0;
            unflushed = true;
            continue;
        }
        ++idle;
        if (unflushed) {
            // While the box rests, so that the switch waits for little.
            out.flushToDisk();
            unflushed = false;
        }
    }
    // What was published before the switch asked: the owning thread writes
    // nothing more until this ends.
    catchUp(in, out);
}

}  // namespace dorv
