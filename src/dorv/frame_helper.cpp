#include "frame_helper.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "binary_reader_impl.h"

namespace dorv {

namespace {

uint32_t lengthAt(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

int64_t FrameHelper::framesFromBytes(std::span<const uint8_t> bytes, const FrameSink& sink,
                                     const TypeRegistryImpl& registry) {
    std::size_t at = 0;
    const ByteSource source = [&](uint8_t* into, std::size_t n) {
        const std::size_t count = std::min(n, bytes.size() - at);
        if (count > 0) std::memcpy(into, bytes.data() + at, count);
        at += count;
        return count;
    };
    return framesFromSource(source, static_cast<int64_t>(bytes.size()), sink, registry,
                            std::max<std::size_t>(bytes.size(), 1));
}

int64_t FrameHelper::framesFromSource(const ByteSource& source, int64_t total, const FrameSink& sink,
                                      const TypeRegistryImpl& registry, std::size_t window) {
    const Stop stop = scanSource(source, total, sink, registry, window);
    if (stop.error) std::rethrow_exception(stop.error);
    return stop.at;
}

FrameHelper::Stop FrameHelper::scanSource(const ByteSource& source, int64_t total, const FrameSink& sink,
                                          const TypeRegistryImpl& registry, std::size_t window) {
    window = std::max<std::size_t>(window, 1);
    std::vector<uint8_t> buffer;
    // One for the whole file, so that a value its records repeat is made
    // once wherever it stands.
    SharedValues shared;
    SharedValueCache recent(shared);
    int64_t bufferStart = 0;  // the file offset of buffer[0]
    int64_t read = 0;
    for (;;) {
        // The frame at the front of the buffer is the first one not handed
        // over yet; it needs its whole length (as far as the file goes).
        std::size_t need = 4;
        if (buffer.size() >= 4) {
            need = lengthAt(buffer.data());
            // A frame that claims more bytes than the file has left is not
            // sound, whatever it holds: say so without reading the rest in,
            // so a damaged tail costs no more memory than the window.
            if (static_cast<int64_t>(need) > total - bufferStart) return {bufferStart, nullptr};
        }
        need = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(need), total - bufferStart));
        const std::size_t want = std::max(window, need);
        if (buffer.size() < want && read < total) {
            const std::size_t have = buffer.size();
            const auto more = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(want - have), total - read));
            buffer.resize(have + more);
            const std::size_t got = source(buffer.data() + have, more);
            buffer.resize(have + got);
            read += static_cast<int64_t>(got);
            // A file that ends before its length said ends here.
            if (got < more) total = read;
        }
        const bool wholeFileRead = read >= total;

        BinaryReaderImpl reader(buffer, registry, &recent);
        while (!reader.atEnd()) {
            const std::size_t at = reader.position();
            if (!wholeFileRead) {
                // A frame that runs past the window waits for the next fill.
                const std::size_t left = buffer.size() - at;
                if (left < 4) break;
                const uint32_t length = lengthAt(buffer.data() + at);
                if (length >= 8 && left < length) break;
            }
            std::optional<Frame> frame;
            try {
                frame = reader.readFrame();
            } catch (...) {
                return {bufferStart + static_cast<int64_t>(at), std::current_exception()};
            }
            if (!frame) return {bufferStart + static_cast<int64_t>(at), nullptr};
            sink(std::move(*frame));
        }
        if (wholeFileRead) return {};
        const std::size_t handed = reader.position();
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(handed));
        bufferStart += static_cast<int64_t>(handed);
    }
}

}  // namespace dorv
