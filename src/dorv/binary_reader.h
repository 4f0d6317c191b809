#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "key.h"
#include "value.h"

namespace dorv {

class TypeAdapter;
struct SharedKind;

// The reader record adapters receive: each call decodes one piece of a record.
// The bytes of the image and the reader's place in them are held here, so
// that the small reads a record is made of cost no call through the table.
class BinaryReader {
public:
    virtual ~BinaryReader() = default;

    std::size_t availableBytes() const { return limit_ - position_; }
    std::size_t usedBytes() const { return position_; }
    void skip(std::size_t bytes) {
        requireBytes(bytes);
        position_ += bytes;
    }

    uint8_t readByte() {
        requireBytes(1);
        return bytes_[position_++];
    }
    double readDouble() {
        requireBytes(8);
        double d;
        std::memcpy(&d, bytes_ + position_, 8);
        position_ += 8;
        return d;
    }
    int64_t readInt() {
        const double d = readDouble();
        // The range test also refuses NaN; 2^63 is the first double past int64.
        if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0)) refuseInteger();
        return static_cast<int64_t>(d);
    }
    bool readBool() { return readByte() != 0; }
    virtual std::string readString(std::optional<uint32_t> byteCount = std::nullopt) = 0;
    // The same text as a view of the reader's bytes, valid while they are:
    // for a caller that keeps it in another form and needs no copy.
    std::string_view readStringView();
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

protected:
    BinaryReader(const uint8_t* bytes, std::size_t limit) : bytes_(bytes), limit_(limit) {}

    void requireBytes(std::size_t n) const {
        if (limit_ - position_ < n) refuseShortRead();
    }
    // `n` bytes of UTF-8 text, checked, as a view of the reader's bytes.
    std::string_view readStringBytes(uint32_t n);
    [[noreturn]] static void refuseShortRead();
    [[noreturn]] static void refuseInteger();

    const uint8_t* bytes_;
    std::size_t limit_;  // where the bytes this read may take end
    std::size_t position_ = 0;
};

}  // namespace dorv
