#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "key.h"
#include "value.h"

namespace dorv {

class TypeAdapter;
struct SharedKind;

// The reader record adapters receive: each call decodes one piece of a record.
class BinaryReader {
public:
    virtual ~BinaryReader() = default;

    virtual std::size_t availableBytes() const = 0;
    virtual std::size_t usedBytes() const = 0;
    virtual void skip(std::size_t bytes) = 0;

    virtual uint8_t readByte() = 0;
    virtual int64_t readInt() = 0;
    virtual double readDouble() = 0;
    virtual bool readBool() = 0;
    virtual std::string readString(std::optional<uint32_t> byteCount = std::nullopt) = 0;
    virtual Bytes readByteList() = 0;
    virtual IntList readIntList() = 0;
    virtual DoubleList readDoubleList() = 0;
    virtual BoolList readBoolList() = 0;
    virtual StringList readStringList() = 0;
    virtual List readList() = 0;
    virtual Map readMap() = 0;
    virtual DorvListPtr readDorvList() = 0;
    virtual Key readKey() = 0;
    // A type byte and the value it announces.
    virtual Value read() = 0;
    // The value announced by a type byte already read.
    virtual Value readValue(uint8_t type) = 0;
    // The adapter registered for a type byte, or nullptr: lets a record
    // decode a nested record of a type it knows straight into itself.
    virtual const TypeAdapter* adapterFor(uint8_t type) const = 0;
    // A type byte and the value it announces, passed over without building
    // it; a record is passed over by its adapter's `skip`.
    virtual void skipValue() = 0;

    // A value that many records of one load repeat (the customer of a
    // shop's bills, the unit of their lines), made once per load: the value
    // whose type byte is at `start` (at or before the reader's place). When
    // an earlier value of the same kind had the same bytes, that value is
    // given again and the bytes are passed over unread; else `decode` reads
    // it from the reader's place. Either way the caller receives a reference
    // of its own. A reader that keeps no values across records decodes each.
    virtual const void* readShared(const SharedKind& kind, std::size_t start,
                                   const std::function<const void*()>& decode) {
        (void)kind, (void)start;
        return decode();
    }
};

}  // namespace dorv
