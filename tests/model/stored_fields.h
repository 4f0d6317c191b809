#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "stored_form.h"

// Stored forms field by field: made by hand, as older versions of a record
// wrote them, and taken apart, to see which numbers a record writes.
namespace stored_form {

using Fields = std::vector<std::pair<uint8_t, dorv::Value>>;

// A nested record as a field's value, and a list of them.
template <class T>
dorv::Value object(const T& record) {
    return dorv::Value(std::make_shared<const T>(record));
}

template <class... T>
dorv::Value objects(const T&... records) {
    return dorv::List{object(records)...};
}

// The stored form of a record of the type id holding exactly these fields.
inline std::vector<uint8_t> handMade(int typeId, const Fields& fields) {
    dorv::BinaryWriterImpl writer(registry());
    writer.writeByte(static_cast<uint8_t>(typeId + 32));
    writer.writeByte(static_cast<uint8_t>(fields.size()));
    for (const auto& [number, value] : fields) {
        writer.writeByte(number);
        writer.write(value);
    }
    const auto bytes = writer.toBytes();
    return {bytes.begin(), bytes.end()};
}

// The fields a stored form holds, in their order.
inline Fields fieldsOf(const std::vector<uint8_t>& bytes) {
    dorv::BinaryReaderImpl reader(bytes, registry());
    reader.readByte();  // type
    Fields fields(reader.readByte());
    for (auto& [number, value] : fields) {
        number = reader.readByte();
        value = reader.read();
    }
    return fields;
}

}  // namespace stored_form
