#include "frame_helper.h"

#include "binary_reader_impl.h"

namespace dorv {

int64_t FrameHelper::framesFromBytes(std::span<const uint8_t> bytes, const FrameSink& sink,
                                     const TypeRegistryImpl& registry) {
    BinaryReaderImpl reader(bytes, registry);
    while (!reader.atEnd()) {
        const auto frameStart = static_cast<int64_t>(reader.position());
        auto frame = reader.readFrame(frameStart);
        if (!frame) return frameStart;
        sink(std::move(*frame));
    }
    return -1;
}

}  // namespace dorv
