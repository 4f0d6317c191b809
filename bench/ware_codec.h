#pragma once

#include <cstdint>
#include <span>

#include "dorv/binary_writer_impl.h"
#include "dorv/type_registry.h"
#include "ware.h"

namespace bench {

// Turns wares into the very bytes a box stores as their value, and back, so
// that every engine stores and decodes the same bytes with the same adapter.
class WareCodec {
public:
    WareCodec();

    dorv::BinaryWriterImpl encode(const WarePtr& ware) const;
    // An empty writer that knows the ware, for whole frames.
    dorv::BinaryWriterImpl writer() const { return dorv::BinaryWriterImpl(registry_); }
    WarePtr decode(std::span<const uint8_t> bytes) const;

private:
    dorv::TypeRegistryImpl registry_;
};

}  // namespace bench
