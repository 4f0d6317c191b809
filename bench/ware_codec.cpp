/*
 * Encodes and decodes wares through one registry, which the constructor fills with the built-in
 * adapters and the ware's own before either direction can run.
 */
#include "ware_codec.h"

#include <stdexcept>

#include "dorv/binary_reader_impl.h"
#include "dorv/builtin_adapters.h"

namespace bench {

WareCodec::WareCodec() {
    dorv::registerBuiltinAdapters(registry_);
    registry_.registerAdapter<Ware>(std::make_shared<WareAdapter>());
}

dorv::BinaryWriterImpl WareCodec::encode(const WarePtr& ware) const {
    dorv::BinaryWriterImpl writer(registry_);
    writer.write(dorv::ObjectPtr(ware));
    return writer;
}

WarePtr WareCodec::decode(std::span<const uint8_t> bytes) const {
    dorv::BinaryReaderImpl reader(bytes, registry_);
    const dorv::Value value = reader.read();
    // An object of another type casts to null, which the check below turns into an exception.
    auto ware = std::dynamic_pointer_cast<const Ware>(value.as<dorv::ObjectPtr>());
    if (!ware) throw std::runtime_error("stored bytes are not a ware");
    return ware;
}

}  // namespace bench
