#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "frame.h"
#include "shared_values.h"
#include "type_registry.h"

namespace dorv {

class FrameHelper {
public:
    using FrameSink = std::function<void(Frame&&)>;
    // Reads up to `n` bytes at the source's place into `into` and gives how
    // many it read; fewer only at the end.
    using ByteSource = std::function<std::size_t(uint8_t* into, std::size_t n)>;

    // Small enough to stay in the processor's cache while its frames are decoded.
    static constexpr std::size_t kWindow = std::size_t{1} << 17;

    // Hands every sound frame of a whole file image to the sink, in file
    // order, and gives -1; or gives the offset of the first frame that is not
    // sound. An error inside a sound frame is thrown.
    static int64_t framesFromBytes(std::span<const uint8_t> bytes, const FrameSink& sink,
                                   const TypeRegistryImpl& registry);

    // Where a scan stopped: at -1 when every byte belonged to a sound frame,
    // else at the offset of the first frame that is not sound, or of a sound
    // frame whose content could not be read (with the reader's error).
    struct Stop {
        int64_t at = -1;
        std::exception_ptr error;
    };
    // Hands every sound frame from the source's place on to the sink, as
    // `framesFromSource` does, but gives an error inside a sound frame back
    // instead of throwing it. Whatever the sink throws passes through. The
    // records share their values through `shared` when given (see
    // DorvImpl::SharedOpens), else through a table of this scan's own.
    static Stop scanSource(const ByteSource& source, int64_t total, const FrameSink& sink,
                           const TypeRegistryImpl& registry, std::size_t window = kWindow,
                           SharedValues* shared = nullptr);

    // The same over `total` bytes read from a source through one window that
    // is used again and again (grown only for a frame larger than it), so that
    // opening a large box does not first copy the whole file into fresh memory.
    static int64_t framesFromSource(const ByteSource& source, int64_t total, const FrameSink& sink,
                                    const TypeRegistryImpl& registry, std::size_t window = kWindow);
};

}  // namespace dorv
