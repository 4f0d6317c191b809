#pragma once

#include <typeinfo>

#include "binary_reader.h"
#include "binary_writer.h"
#include "value.h"

namespace dorv {

// Converts one value type to and from the box encoding. Record adapters use
// ids 0 to 223; the store's own date and big-integer adapters 16, 17 and 18.
class TypeAdapter {
public:
    virtual ~TypeAdapter() = default;
    virtual int typeId() const = 0;
    virtual Value read(BinaryReader& reader) const = 0;
    virtual void write(BinaryWriter& writer, const Value& value) const = 0;
    // Passes over one stored value; an adapter that knows its layout does so
    // without building the value.
    virtual void skip(BinaryReader& reader) const { read(reader); }
    // The record type whose stored form this adapter reads, if it reads
    // one: lets a reader check a nested record's type without a cast.
    virtual const std::type_info* recordType() const { return nullptr; }
};

}  // namespace dorv
