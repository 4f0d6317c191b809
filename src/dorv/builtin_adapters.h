#pragma once

#include "type_adapter.h"
#include "type_registry.h"

namespace dorv {

// Local date without time zone: float64 milliseconds; always reads back local.
class DateTimeAdapter final : public TypeAdapter {
public:
    int typeId() const override { return 16; }
    Value read(BinaryReader& reader) const override;
    void write(BinaryWriter& writer, const Value& value) const override;
};

// Arbitrary-precision integer: a count byte and its decimal text.
class BigIntAdapter final : public TypeAdapter {
public:
    int typeId() const override { return 17; }
    Value read(BinaryReader& reader) const override;
    void write(BinaryWriter& writer, const Value& value) const override;
};

// Date and time: float64 milliseconds and a UTC flag byte.
class DateTimeWithTimezoneAdapter final : public TypeAdapter {
public:
    int typeId() const override { return 18; }
    Value read(BinaryReader& reader) const override;
    // The date itself, for a reader that wants it without a store value around it.
    static DateTime readDate(BinaryReader& reader);
    void write(BinaryWriter& writer, const Value& value) const override;
};

// Registers the three in the order 18, 16, 17, so that a plain date matches
// the type-18 adapter first.
void registerBuiltinAdapters(TypeRegistryImpl& registry);

}  // namespace dorv
