#pragma once

#include <cstdlib>
#include <memory>
#include <span>

#include "binary_writer.h"
#include "frame.h"
#include "type_registry.h"

namespace dorv {

// Encodes a batch of frames into one growing buffer, so a batch reaches the
// file in one write. Everything the encoding cannot hold is refused with a
// DorvError before the batch is handed on.
//
// A box keeps one writer for all its writes, so a put allocates nothing
// here. The buffer grows with realloc: a large one is moved by the kernel
// instead of copied, and only the bytes written are ever touched.
class BinaryWriterImpl final : public BinaryWriter {
public:
    static constexpr std::size_t kInitialBufferSize = 4096;
    // What `clear` keeps of a buffer a large batch has grown.
    static constexpr std::size_t kKeptBufferSize = std::size_t{1} << 20;

    explicit BinaryWriterImpl(const TypeRegistryImpl& registry);

    void writeByte(uint8_t b) override;
    void writeInt(int64_t i) override;
    void writeDouble(double d) override;
    void writeBool(bool b) override;
    void writeString(std::string_view s, bool writeByteCount = true) override;
    void writeByteList(const Bytes& bytes) override;
    void writeIntList(const IntList& list) override;
    void writeDoubleList(const DoubleList& list) override;
    void writeBoolList(const BoolList& list) override;
    void writeStringList(const StringList& list) override;
    void writeList(const List& list) override;
    void writeMap(const Map& map) override;
    void writeDorvList(const DorvListImpl& list) override;
    void write(const Value& value) override;

    void writeKey(const Key& key);
    // Appends one whole frame (length, key, value, CRC) and gives its length.
    std::size_t writeFrame(const Frame& frame);

    std::span<const uint8_t> toBytes() const { return {buffer_.get(), position_}; }
    std::size_t position() const { return position_; }
    std::size_t capacity() const { return capacity_; }
    void reserveBytes(std::size_t n);
    // Writes `bytes` over what was written at `at` (a mark filled in once its batch is encoded).
    void overwrite(std::size_t at, std::span<const uint8_t> bytes);
    // A batch behind its mark (see BatchMark): `beginBatch` writes the mark
    // with the batch's length still open and gives where it stands;
    // `endBatch` fills in the length of everything written after it.
    std::size_t beginBatch();
    void endBatch(std::size_t markAt);
    // Starts over at the front, keeping the buffer unless a large batch grew it.
    void clear();

private:
    void writeU32(uint64_t count);
    void writeRaw(const void* data, std::size_t n);
    void writeCount(std::size_t count);
    void putU32At(std::size_t at, uint32_t v);
    void increaseBufferSize(std::size_t n);

    const TypeRegistryImpl& registry_;
    struct Free {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    static uint8_t* allocate(std::size_t n);

    std::unique_ptr<uint8_t, Free> buffer_;
    std::size_t capacity_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

}  // namespace dorv
