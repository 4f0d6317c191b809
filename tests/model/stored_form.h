#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dorv/binary_reader_impl.h"
#include "dorv/binary_writer_impl.h"
#include "dorv/builtin_adapters.h"
#include "model/record_adapters.h"

// Records through their stored form, with every adapter registered as at
// start-up: what a box writes into its file and reads back.
namespace stored_form {

inline const dorv::TypeRegistryImpl& registry() {
    static const struct Registry : dorv::TypeRegistryImpl {
        Registry() {
            dorv::registerBuiltinAdapters(*this);
            model::registerRecordAdapters(*this);
        }
    } instance;
    return instance;
}

inline std::vector<uint8_t> bytesOf(const dorv::Value& value) {
    dorv::BinaryWriterImpl writer(registry());
    writer.write(value);
    const auto bytes = writer.toBytes();
    return {bytes.begin(), bytes.end()};
}

template <class T>
std::vector<uint8_t> bytesOf(const T& record) {
    return bytesOf(dorv::Value(std::make_shared<const T>(record)));
}

template <class T>
T read(const std::vector<uint8_t>& bytes) {
    dorv::BinaryReaderImpl reader(bytes, registry());
    const auto value = reader.read();
    return dynamic_cast<const T&>(*value.template as<dorv::ObjectPtr>());
}

template <class T>
T roundTrip(const T& record) {
    return read<T>(bytesOf(record));
}

}  // namespace stored_form
