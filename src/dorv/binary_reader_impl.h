#pragma once

#include <optional>
#include <span>

#include "binary_reader.h"
#include "frame.h"
#include "shared_values.h"
#include "type_registry.h"

namespace dorv {

// Decodes a file image in place. Survives any bytes: every count is checked
// against the bytes left before anything is allocated, nesting is bounded,
// numbers that cannot be an integer or a date are refused, UTF-8 is strict.
class BinaryReaderImpl final : public BinaryReader {
public:
    // `shared` finds and keeps the values the records of one load share;
    // without it every value is decoded where it stands.
    BinaryReaderImpl(std::span<const uint8_t> bytes, const TypeRegistryImpl& registry,
                     SharedValueCache* shared = nullptr);

    std::string readString(std::optional<uint32_t> byteCount = std::nullopt) override;
    Bytes readByteList() override;
    IntList readIntList() override;
    DoubleList readDoubleList() override;
    BoolList readBoolList() override;
    StringList readStringList() override;
    List readList() override;
    Map readMap() override;
    DorvListPtr readDorvList() override;
    Key readKey() override;
    Value read() override;
    Value readValue(uint8_t type) override;
    const TypeAdapter* adapterFor(uint8_t type) const override;
    void skipValue() override;
    const void* readShared(const SharedKind& kind, std::size_t start,
                           const std::function<const void*()>& decode) override;

    // One frame at the position, or none when the bytes there are not a sound
    // frame. An error inside a sound frame is thrown.
    std::optional<Frame> readFrame();

    std::size_t position() const { return position_; }
    bool atEnd() const { return position_ >= end_; }

private:
    // Checks that count elements of at least minElementSize bytes each can fit.
    uint32_t readCount(std::size_t minElementSize);
    uint32_t readU32();
    void limitAvailableBytes(std::size_t n);
    void resetLimit() { limit_ = end_; }

    std::size_t end_;
    const TypeRegistryImpl& registry_;
    SharedValueCache* shared_;
    int depth_ = 0;
};

}  // namespace dorv
