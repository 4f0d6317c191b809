/*
 * Turns keys, values and whole frames into bytes at the end of one malloc'd buffer, where
 * position_ marks how much is written. A value goes through write, which puts a type byte and
 * hands the payload to the matching method or to a registered adapter; generic lists and maps come
 * back to write for each element, with depth_ counting the nesting. writeFrame wraps key and value
 * between a length and a CRC. An exception part way can leave half a frame behind, so the buffer
 * has to be cleared before it is used again.
 */
#include "binary_writer_impl.h"

#include <bit>
#include <cstring>
#include <new>

#include "batch_mark.h"
#include "crc32.h"
#include "dorv_error.h"
#include "encoding_limits.h"
#include "nesting_guard.h"
#include "overloaded.h"
#include "type_name.h"
#include "utf8.h"

namespace dorv {

namespace {

void requireUtf8(std::string_view s) {
    if (!utf8::isValid(s)) throw DorvError("Cannot write string: it is not valid UTF-8.");
}

}  // namespace

uint8_t* BinaryWriterImpl::allocate(std::size_t n) {
    auto* p = static_cast<uint8_t*>(std::malloc(n));
    if (!p) throw std::bad_alloc();
    return p;
}

BinaryWriterImpl::BinaryWriterImpl(const TypeRegistryImpl& registry)
    : registry_(registry), buffer_(allocate(kInitialBufferSize)), capacity_(kInitialBufferSize) {}

void BinaryWriterImpl::clear() {
    position_ = 0;
    depth_ = 0;
    if (capacity_ <= kKeptBufferSize) return;
    buffer_.reset(allocate(kInitialBufferSize));
    capacity_ = kInitialBufferSize;
}

void BinaryWriterImpl::reserveBytes(std::size_t n) {
    if (capacity_ - position_ < n) increaseBufferSize(n);
}

void BinaryWriterImpl::increaseBufferSize(std::size_t n) {
    // Doubling before rounding up to a power of two keeps repeated appends cheap: with 4000 bytes
    // written and 200 more wanted, 2 * 4200 = 8400 becomes 16384.
    const std::size_t size = std::bit_ceil(2 * (position_ + n));
    auto* grown = static_cast<uint8_t*>(std::realloc(buffer_.get(), size));
    if (!grown) throw std::bad_alloc();
    (void)buffer_.release();
    // realloc has already dealt with the old block, so its pointer was released without freeing; a
    // plain reset would free it a second time.
    buffer_.reset(grown);
    capacity_ = size;
}

void BinaryWriterImpl::writeRaw(const void* data, std::size_t n) {
    reserveBytes(n);
    // An empty list may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (n) std::memcpy(buffer_.get() + position_, data, n);
    position_ += n;
}

// Stores v least significant byte first, 0x01020304 as 04 03 02 01, without reserving or moving
// position_: the four bytes must already lie within the capacity.
void BinaryWriterImpl::putU32At(std::size_t at, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::memcpy(buffer_.get() + at, b, 4);
}

void BinaryWriterImpl::writeU32(uint64_t v) {
    reserveBytes(4);
    putU32At(position_, static_cast<uint32_t>(v));
    position_ += 4;
}

void BinaryWriterImpl::writeCount(std::size_t count) {
    if (count > limits::kMaxCount)
        throw DorvError("Cannot write " + std::to_string(count) + " elements: at most 4294967295 fit.");
    writeU32(count);
}

void BinaryWriterImpl::writeByte(uint8_t b) { writeRaw(&b, 1); }

void BinaryWriterImpl::writeInt(int64_t i) {
    if (i > limits::kMaxSafeInteger || i < -limits::kMaxSafeInteger)
        throw DorvError("Cannot write integer " + std::to_string(i) +
                        ": only integers within ±2^53 are stored exactly.");
    // Integers share the eight-byte double payload; beyond 2^53 rounding sets in, and
    // 9007199254740993 would become 9007199254740992.
    writeDouble(static_cast<double>(i));
}

void BinaryWriterImpl::writeDouble(double d) {
    static_assert(std::endian::native == std::endian::little, "the box encoding is little-endian");
    writeRaw(&d, 8);
}

void BinaryWriterImpl::writeBool(bool b) { writeByte(b ? 1 : 0); }

void BinaryWriterImpl::writeString(std::string_view s, bool writeByteCount) {
    requireUtf8(s);
    if (writeByteCount) writeCount(s.size());
    writeRaw(s.data(), s.size());
}

void BinaryWriterImpl::writeByteList(const Bytes& bytes) {
    writeCount(bytes.size());
    writeRaw(bytes.data(), bytes.size());
}

void BinaryWriterImpl::writeIntList(const IntList& list) {
    writeCount(list.size());
    reserveBytes(list.size() * 8);
    for (int64_t i : list) writeInt(i);
}

void BinaryWriterImpl::writeDoubleList(const DoubleList& list) {
    writeCount(list.size());
    writeRaw(list.data(), list.size() * 8);
}

void BinaryWriterImpl::writeBoolList(const BoolList& list) {
    writeCount(list.size());
    reserveBytes(list.size());
    for (bool b : list) buffer_.get()[position_++] = b ? 1 : 0;
}

void BinaryWriterImpl::writeStringList(const StringList& list) {
    writeCount(list.size());
    for (const auto& s : list) writeString(s);
}

void BinaryWriterImpl::writeList(const List& list) {
    writeCount(list.size());
    for (const auto& v : list) write(v);
}

void BinaryWriterImpl::writeMap(const Map& map) {
    writeCount(map.size());
    for (const auto& [k, v] : map) {
        write(k);
        write(v);
    }
}

void BinaryWriterImpl::writeDorvList(const DorvListImpl& list) {
    // The box name is stored one byte per character, so it must be Latin-1.
    std::string latin1;
    const std::string& name = list.boxName();
    // Valid UTF-8 guarantees that a lead byte has its continuation byte, so name[i + 1] below
    // stays inside the string.
    requireUtf8(name);
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && c <= 0xC3) {
            // Lead bytes C2 and C3 cover U+0080 to U+00FF: é is C3 A9, giving (3 << 6) | 0x29 =
            // 0xE9, one byte.
            latin1 += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3F));
            i += 2;
        } else {
            throw DorvError("Cannot write record list: box name \"" + name + "\" is not Latin-1.");
        }
    }
    // The length field is one byte and counts converted characters, so 200 times é passes although
    // it takes 400 bytes in UTF-8.
    if (latin1.size() > 255)
        throw DorvError("Cannot write record list: box name \"" + name + "\" is longer than 255 characters.");
    writeCount(list.keys().size());
    writeByte(static_cast<uint8_t>(latin1.size()));
    writeRaw(latin1.data(), latin1.size());
    for (const auto& key : list.keys()) writeKey(key);
}

// An integer key takes five bytes, a string key two plus its length: "ab" becomes 01 02 61 62. The
// casts drop high bits silently, so checkKeyEncodable has to come first.
void BinaryWriterImpl::writeKey(const Key& key) {
    checkKeyEncodable(key);
    if (key.isInt()) {
        writeByte(0);
        writeU32(static_cast<uint64_t>(key.asInt()));
    } else {
        const auto& s = key.asString();
        writeByte(1);
        writeByte(static_cast<uint8_t>(s.size()));
        writeRaw(s.data(), s.size());
    }
}

void BinaryWriterImpl::write(const Value& value) {
    NestingGuard guard(depth_, "write");
    const auto viaAdapter = [&] {
        const ResolvedAdapter* resolved = registry_.findAdapterForValue(value);
        if (!resolved)
            throw DorvError("Cannot write, unknown type: " + typeName(value.runtimeType()) +
                            ". Did you forget to register an adapter?");
        writeByte(static_cast<uint8_t>(resolved->typeByte));
        resolved->adapter->write(*this, value);
    };
    // The type byte precedes each payload, so an integer inside a List costs nine bytes. The last,
    // generic case takes every alternative not named here to an adapter.
    std::visit(Overloaded{
                   [&](std::monostate) { writeByte(0); },
                   [&](int64_t i) { writeByte(1), writeInt(i); },
                   [&](double d) { writeByte(2), writeDouble(d); },
                   [&](bool b) { writeByte(3), writeBool(b); },
                   [&](const std::string& s) { writeByte(4), writeString(s); },
                   [&](const Bytes& b) { writeByte(5), writeByteList(b); },
                   [&](const IntList& l) { writeByte(6), writeIntList(l); },
                   [&](const DoubleList& l) { writeByte(7), writeDoubleList(l); },
                   [&](const BoolList& l) { writeByte(8), writeBoolList(l); },
                   [&](const StringList& l) { writeByte(9), writeStringList(l); },
                   [&](const List& l) { writeByte(10), writeList(l); },
                   [&](const Map& m) { writeByte(11), writeMap(m); },
                   [&](const DorvListPtr& l) {
                       if (!l) return writeByte(0);
                       writeByte(12), writeDorvList(*l);
                   },
                   [&](const ObjectPtr& o) {
                       if (!o) return writeByte(0);
                       viaAdapter();
                   },
                   [&](const auto&) { viaAdapter(); },
               },
               value.variant());
}

void BinaryWriterImpl::overwrite(std::size_t at, std::span<const uint8_t> bytes) {
    if (at + bytes.size() > position_) throw DorvError("Cannot overwrite past the bytes written.");
    std::memcpy(buffer_.get() + at, bytes.data(), bytes.size());
}

std::size_t BinaryWriterImpl::beginBatch() {
    const std::size_t at = position_;
    writeFrame(BatchMark::of(0));
    return at;
}

void BinaryWriterImpl::endBatch(std::size_t markAt) {
    // The mark's CRC covers its digits, so the whole mark is encoded again in a scratch writer
    // instead of patching the digits. The length leaves the mark itself out: with a mark of M
    // bytes at 0 and position_ at M + 300, it says 300.
    BinaryWriterImpl mark(registry_);
    // Every mark has the same length, so the batch begins where the placeholder ends.
    const std::size_t markLength = mark.writeFrame(BatchMark::of(0));
    mark.clear();
    mark.writeFrame(BatchMark::of(position_ - markAt - markLength));
    overwrite(markAt, mark.toBytes());
}

std::size_t BinaryWriterImpl::writeFrame(const Frame& frame) {
    const std::size_t start = position_;
    reserveBytes(4);
    // Leaves a gap for the length, which is known only after key and value are encoded; start is
    // an offset because the buffer may move meanwhile.
    position_ += 4;
    writeKey(frame.key);
    if (!frame.deleted) write(frame.value);
    // The 4 added is the CRC still to come: deleting key "ab" gives 4 + 4 + 4 = 12.
    const std::size_t length = position_ - start + 4;
    if (length > limits::kMaxCount) {
        position_ = start;
        throw DorvError("Cannot write frame: it is larger than 4294967295 bytes.");
    }
    // Filled in before the CRC is computed, because the CRC covers the length field too.
    putU32At(start, static_cast<uint32_t>(length));
    writeU32(Crc32::compute(buffer_.get(), start, position_ - start));
    return length;
}

}  // namespace dorv
