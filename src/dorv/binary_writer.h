#pragma once

#include <cstdint>
#include <string_view>

#include "key.h"
#include "value.h"

namespace dorv {

// The writer record adapters receive: each call encodes one piece of a record.
class BinaryWriter {
public:
    virtual ~BinaryWriter() = default;

    virtual void writeByte(uint8_t b) = 0;
    virtual void writeInt(int64_t i) = 0;
    virtual void writeDouble(double d) = 0;
    virtual void writeBool(bool b) = 0;
    virtual void writeString(std::string_view s, bool writeByteCount = true) = 0;
    virtual void writeByteList(const Bytes& bytes) = 0;
    virtual void writeIntList(const IntList& list) = 0;
    virtual void writeDoubleList(const DoubleList& list) = 0;
    virtual void writeBoolList(const BoolList& list) = 0;
    virtual void writeStringList(const StringList& list) = 0;
    virtual void writeList(const List& list) = 0;
    virtual void writeMap(const Map& map) = 0;
    virtual void writeDorvList(const DorvListImpl& list) = 0;
    // The type byte and the payload of any encodable value.
    virtual void write(const Value& value) = 0;
};

}  // namespace dorv
