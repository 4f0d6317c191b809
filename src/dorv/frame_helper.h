#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "frame.h"
#include "type_registry.h"

namespace dorv {

class FrameHelper {
public:
    using FrameSink = std::function<void(Frame&&)>;

    // Hands every sound frame of a whole file image to the sink, in file
    // order, and gives -1; or gives the offset of the first frame that is not
    // sound. An error inside a sound frame is thrown.
    static int64_t framesFromBytes(std::span<const uint8_t> bytes, const FrameSink& sink,
                                   const TypeRegistryImpl& registry);
};

}  // namespace dorv
