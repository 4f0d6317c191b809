#include "frame_helper.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "stretch_decoder.h"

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
                                          const TypeRegistryImpl& registry, std::size_t window,
                                          SharedValues* shared) {
    window = std::max<std::size_t>(window, 1);
    // A file that fits in one window is decoded where it is read; a larger
    // one in stretches of a window each, side by side, handed on in order.
    // One table of shared values for the whole file at least, so that a
    // value its records repeat is made once wherever it stands.
    const std::size_t workers = total > static_cast<int64_t>(window) ? StretchDecoder::usefulWorkers() : 0;
    StretchDecoder decoder(registry, workers, shared);
    const std::size_t inFlight = 2 * workers + 1;
    std::vector<uint8_t> carried;  // the bytes of the window after its last whole frame
    std::vector<std::vector<uint8_t>> spare;
    int64_t bufferStart = 0;  // the file offset of the next window's first byte
    int64_t read = 0;
    bool reading = true;
    for (;;) {
        while (reading && decoder.pending() < inFlight) {
            FrameStretch stretch;
            stretch.offset = bufferStart;
            std::vector<uint8_t>& buffer = stretch.bytes;
            if (!spare.empty()) {
                buffer = std::move(spare.back());
                spare.pop_back();
            }
            buffer.assign(carried.begin(), carried.end());
            // The frame at the front of the window is the first one not
            // handed over yet; it needs its whole length (as far as the file goes).
            std::size_t need = 4;
            if (buffer.size() >= 4) {
                need = lengthAt(buffer.data());
                // A frame that claims more bytes than the file has left is
                // not sound, whatever it holds: say so without reading the
                // rest in, so a damaged tail costs no more memory than the window.
                if (static_cast<int64_t>(need) > total - bufferStart) {
                    stretch.stopAt = bufferStart;
                    stretch.end = 0;
                    decoder.submit(std::move(stretch));
                    reading = false;
                    break;
                }
            }
            need = static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(need), total - bufferStart));
            const std::size_t want = std::max(window, need);
            if (buffer.size() < want && read < total) {
                const std::size_t have = buffer.size();
                const auto more =
                    static_cast<std::size_t>(std::min<int64_t>(static_cast<int64_t>(want - have), total - read));
                buffer.resize(have + more);
                const std::size_t got = source(buffer.data() + have, more);
                buffer.resize(have + got);
                read += static_cast<int64_t>(got);
                // A file that ends before its length said ends here.
                if (got < more) total = read;
            }
            const bool wholeFileRead = read >= total;
            // The stretch ends after its last whole frame: a frame that runs
            // past the window waits for the next one. A frame that cannot be
            // sound ends the reading; the decoder finds it where it stands.
            std::size_t end = 0;
            while (end < buffer.size()) {
                const std::size_t left = buffer.size() - end;
                const uint32_t length = left >= 4 ? lengthAt(buffer.data() + end) : 0;
                if (!wholeFileRead && (left < 4 || (length >= 8 && left < length))) break;
                if (length < 8 || left < length) {
                    end = buffer.size();
                    reading = false;
                    break;
                }
                end += length;
            }
            if (wholeFileRead && end == buffer.size()) reading = false;
            carried.assign(buffer.begin() + static_cast<std::ptrdiff_t>(end), buffer.end());
            stretch.end = end;
            bufferStart += static_cast<int64_t>(end);
            decoder.submit(std::move(stretch));
        }
        if (decoder.pending() == 0) return {};
        FrameStretch stretch = decoder.next();
        if (stretch.failure) std::rethrow_exception(stretch.failure);
        for (Frame& frame : stretch.frames) sink(std::move(frame));
        if (stretch.stopAt >= 0) return {stretch.stopAt, stretch.stopError};
        stretch.bytes.clear();
        spare.push_back(std::move(stretch.bytes));
    }
}

}  // namespace dorv
