// A whole box file image. The harness first gives every frame a sane length
// and a matching CRC, so that the fuzzer's bytes reach the key and value
// decoding instead of stopping at the CRC check. Every frame that loads must
// be written again and come back byte for byte after a second round.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dorv/binary_reader_impl.h"
#include "dorv/crc32.h"
#include "dorv/frame_helper.h"
#include "fuzz_support.h"

using namespace dorv;

namespace {

// The repaired frames; the bytes from `tail` on are too few for a frame and
// are left as they are.
struct FrameLayout {
    std::vector<std::size_t> starts;
    std::vector<uint32_t> lengths;
    std::size_t tail = 0;
};

uint32_t loadU32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void storeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

FrameLayout repairFrames(std::vector<uint8_t>& image) {
    FrameLayout layout;
    std::size_t start = 0;
    while (image.size() - start >= 8) {
        const std::size_t left = image.size() - start;
        uint32_t length = loadU32(&image[start]);
        // Folding a bad length into 8..left, rather than replacing it, keeps
        // mutations of the length field steering the frame sizes.
        if (length < 8 || length > left) length = static_cast<uint32_t>(8 + length % (left - 7));
        storeU32(&image[start], length);
        storeU32(&image[start + length - 4], Crc32::compute(image.data(), start, length - 4));
        layout.starts.push_back(start);
        layout.lengths.push_back(length);
        start += length;
    }
    layout.tail = start;
    return layout;
}

// Records compare by identity and NaN differs from itself, so stability is
// judged on the bytes: encode, decode, encode again.
void checkRoundTrip(const Frame& loaded) {
    const auto first = fuzz::encoded([&](BinaryWriterImpl& w) { w.writeFrame(loaded); });
    if (!first) return;

    BinaryReaderImpl reader(*first, fuzz::registry());
    const auto back = reader.readFrame();
    if (!back || !reader.atEnd()) fuzz::fail("a written frame is not read back whole");
    if (back->key != loaded.key || back->deleted != loaded.deleted ||
        back->length != static_cast<int64_t>(first->size()))
        fuzz::fail("a written frame reads back with another key, kind or length");

    const auto second = fuzz::encoded([&](BinaryWriterImpl& w) { w.writeFrame(*back); });
    if (second != first) fuzz::fail("a frame changes on its second round through the encoding");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::vector<uint8_t> image(data, data + size);
    const FrameLayout layout = repairFrames(image);

    std::vector<Frame> frames;
    int64_t unsoundAt = -1;
    const bool loadedWhole = fuzz::decodes([&] {
        unsoundAt = FrameHelper::framesFromBytes(
            image, [&](Frame&& frame) { frames.push_back(std::move(frame)); }, fuzz::registry());
    });

    // A box opens through a window much smaller than the file: frames cross
    // its edges and outgrow it. That must load exactly what the whole image does.
    const std::size_t window = 1 + (size > 0 ? data[0] % 61 : 0);
    std::vector<Frame> windowed;
    int64_t windowedUnsoundAt = -1;
    std::size_t read = 0;
    const bool windowedWhole = fuzz::decodes([&] {
        windowedUnsoundAt = FrameHelper::framesFromSource(
            [&](uint8_t* into, std::size_t n) {
                const std::size_t count = std::min(n, image.size() - read);
                std::copy_n(image.data() + read, count, into);
                read += count;
                return count;
            },
            static_cast<int64_t>(image.size()), [&](Frame&& frame) { windowed.push_back(std::move(frame)); },
            fuzz::registry(), window);
    });
    if (windowedWhole != loadedWhole || windowed.size() != frames.size() ||
        (loadedWhole && windowedUnsoundAt != unsoundAt))
        fuzz::fail("loading through a window differs from loading the whole image");
    // Judged on the bytes, as records compare by identity and NaN differs from itself.
    const auto bytesOf = [](const Frame& frame) {
        return fuzz::encoded([&](BinaryWriterImpl& w) { w.writeFrame(frame); });
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (windowed[i].key != frames[i].key || windowed[i].deleted != frames[i].deleted ||
            windowed[i].length != frames[i].length ||
            bytesOf(windowed[i]) != bytesOf(frames[i]))
            fuzz::fail("a frame loads differently through a window");

    if (frames.size() > layout.starts.size()) fuzz::fail("more frames load than the image holds");
    // Frames load in file order from its start, so their lengths place them too.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].length != layout.lengths[i]) fuzz::fail("a frame loads with another length than it has in the image");
        checkRoundTrip(frames[i]);
    }

    // Every frame was repaired, so only the leftover tail can be unsound.
    if (loadedWhole) {
        const int64_t expected = layout.tail == image.size() ? -1 : static_cast<int64_t>(layout.tail);
        if (frames.size() != layout.starts.size() || unsoundAt != expected)
            fuzz::fail("a repaired frame is refused, or the leftover tail is taken for a frame");
    }
    return 0;
}
