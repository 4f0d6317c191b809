/*
 * Decodes values and whole frames from a byte image by moving one position forward under a movable
 * limit. readFrame checks a frame's length and checksum, narrows the limit to its body, then reads
 * a key and a value; read takes a type byte and readValue dispatches on it, going back through
 * read for nested values and to registered adapters for other types. skipValue walks the same
 * format without building most values, and readShared relies on it to find where a value ends. The
 * two must therefore stay in step whenever the format changes.
 */
#include "binary_reader_impl.h"

#include <cmath>
#include <cstring>

#include "crc32.h"
#include "dorv_error.h"
#include "encoding_limits.h"
#include "nesting_guard.h"
#include "utf8.h"

namespace dorv {

void BinaryReader::refuseShortRead() { throw DorvRangeError("Not enough bytes available."); }

void BinaryReader::refuseInteger() {
    throw DorvError("Cannot read integer: the stored number is not finite or out of range.");
}

BinaryReaderImpl::BinaryReaderImpl(std::span<const uint8_t> bytes, const TypeRegistryImpl& registry,
                                   SharedValueCache* shared)
    : BinaryReader(bytes.data(), bytes.size()), end_(bytes.size()), registry_(registry), shared_(shared) {}

// The limit is counted from the current position and, thanks to the check, can only narrow;
// resetLimit widens it again.
void BinaryReaderImpl::limitAvailableBytes(std::size_t n) {
    requireBytes(n);
    limit_ = position_ + n;
}

uint32_t BinaryReaderImpl::readU32() {
    requireBytes(4);
    const uint8_t* p = bytes_ + position_;
    position_ += 4;
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint32_t BinaryReaderImpl::readCount(std::size_t minElementSize) {
    const uint32_t count = readU32();
    // Multiplied in 64 bits, because 0x40000000 elements of 8 bytes would wrap to 0 in 32 bits and
    // pass. The callers reserve memory by this count, so it has to be bounded first.
    if (uint64_t{count} * minElementSize > limit_ - position_)
        throw DorvRangeError("Not enough bytes available.");
    return count;
}

std::string_view BinaryReader::readStringView() {
    requireBytes(4);
    const uint8_t* p = bytes_ + position_;
    position_ += 4;
    return readStringBytes(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}

std::string_view BinaryReader::readStringBytes(uint32_t n) {
    requireBytes(n);
    std::string_view view(reinterpret_cast<const char*>(bytes_ + position_), n);
    // The text is checked before the position moves, so a refused string leaves the reader at its
    // first byte.
    utf8::requireValid(view);
    position_ += n;
    return view;
}

std::string BinaryReaderImpl::readString(std::optional<uint32_t> byteCount) {
    return std::string(readStringBytes(byteCount ? *byteCount : readU32()));
}

Bytes BinaryReaderImpl::readByteList() {
    const uint32_t n = readCount(1);
    Bytes out(bytes_ + position_, bytes_ + position_ + n);
    position_ += n;
    return out;
}

IntList BinaryReaderImpl::readIntList() {
    const uint32_t n = readCount(8);
    IntList out;
    out.reserve(n);
    // Integers are stored as doubles, so each goes through readInt and its range check instead of
    // being copied in bulk.
    for (uint32_t i = 0; i < n; ++i) out.push_back(readInt());
    return out;
}

DoubleList BinaryReaderImpl::readDoubleList() {
    const uint32_t n = readCount(8);
    DoubleList out(n);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n) std::memcpy(out.data(), bytes_ + position_, std::size_t{n} * 8);
    position_ += std::size_t{n} * 8;
    return out;
}

BoolList BinaryReaderImpl::readBoolList() {
    const uint32_t n = readCount(1);
    BoolList out(n);
    for (uint32_t i = 0; i < n; ++i) out[i] = bytes_[position_ + i] != 0;
    position_ += n;
    return out;
}

StringList BinaryReaderImpl::readStringList() {
    const uint32_t n = readCount(4);
    StringList out;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) out.push_back(readString());
    return out;
}

List BinaryReaderImpl::readList() {
    // The smallest element is a null, a lone type byte, so n elements need at least n bytes; a map
    // entry needs two.
    const uint32_t n = readCount(1);
    List out;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) out.push_back(read());
    return out;
}

Map BinaryReaderImpl::readMap() {
    const uint32_t n = readCount(2);
    Map out;
    out.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        // Key and value are read in separate statements because the order in which call arguments
        // are evaluated is unspecified, and the key comes first in the bytes.
        Value k = read();
        Value v = read();
        out.emplace_back(std::move(k), std::move(v));
    }
    return out;
}

DorvListPtr BinaryReaderImpl::readDorvList() {
    const uint32_t count = readU32();
    const uint8_t nameLength = readByte();
    requireBytes(nameLength);
    // Each stored byte is one character from U+0000 to U+00FF.
    std::string name;
    for (uint8_t i = 0; i < nameLength; ++i) {
        const uint8_t c = bytes_[position_ + i];
        if (c < 0x80) {
            name += static_cast<char>(c);
        } else {
            // Characters from 0x80 up become two bytes of UTF-8: 0xE9 gives 0xC3 and 0xA9.
            name += static_cast<char>(0xC0 | (c >> 6));
            name += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    position_ += nameLength;
    // The count stands before the name but can only be checked after it, where the keys begin. The
    // shortest key, an empty string, takes two bytes: its kind and its length.
    if (uint64_t{count} * 2 > limit_ - position_) throw DorvRangeError("Not enough bytes available.");
    std::vector<Key> keys;
    keys.reserve(count);
    for (uint32_t i = 0; i < count; ++i) keys.push_back(readKey());
    return std::make_shared<DorvListImpl>(std::move(name), std::move(keys), &registry_);
}

Key BinaryReaderImpl::readKey() {
    const uint8_t kind = readByte();
    if (kind == 0) return Key(int64_t{readU32()});
    // A key's text has a one-byte length, unlike the four bytes in front of other strings, so it
    // is passed in explicitly.
    if (kind == 1) return Key(readString(readByte()));
    throw DorvError("Unsupported key type. Frame might be corrupted.");
}

// Moves past one value by its lengths alone: text and numbers of the built-in types are mostly
// measured, not checked. The type numbers must match those in readValue, and both count their
// nesting in depth_.
void BinaryReaderImpl::skipValue() {
    NestingGuard guard(depth_, "read");
    const uint8_t type = readByte();
    switch (type) {
        case 0: return;
        case 1:
        case 2: return skip(8);
        case 3: return skip(1);
        case 4: return skip(readU32());
        case 5:
        case 8: return skip(readCount(1));
        case 6:
        case 7: return skip(std::size_t{readCount(8)} * 8);
        case 9:
            for (uint32_t i = 0, n = readCount(4); i < n; ++i) skip(readU32());
            return;
        case 10:
            for (uint32_t i = 0, n = readCount(1); i < n; ++i) skipValue();
            return;
        case 11:
            for (uint32_t i = 0, n = readCount(2); i < n; ++i) {
                skipValue();
                skipValue();
            }
            return;
        // The list is built and dropped, since its keys vary in size and have to be walked anyway.
        case 12: readDorvList(); return;
        default: break;
    }
    const ResolvedAdapter* resolved = registry_.findAdapterForTypeId(type);
    if (!resolved)
        throw DorvError("Cannot read, unknown typeId: " + std::to_string(type) +
                        ". Did you forget to register an adapter?");
    resolved->adapter->skip(*this);
}

// Measures the value first, so that its bytes can serve as the lookup key. With the type byte at
// 40, the reader at 41 and the value ending at 65, the bytes 40 to 64 are compared; a match leaves
// the reader at 65, and otherwise decoding resumes at 41 and must also stop at 65.
const void* BinaryReaderImpl::readShared(const SharedKind& kind, std::size_t start,
                                         const std::function<const void*()>& decode) {
    if (!shared_) return decode();
    if (start > position_) throw DorvError("A shared value cannot begin after the reader's place.");
    const std::size_t here = position_;
    position_ = start;
    skipValue();
    const std::size_t end = position_;
    const std::string_view bytes(reinterpret_cast<const char*>(bytes_ + start), end - start);
    return shared_->share(kind, bytes, [&] {
        // Runs only when the value has to be decoded; skipValue has left the position at the end,
        // so it goes back to where the caller stood.
        position_ = here;
        const void* value = decode();
        if (position_ != end) {
            // Nobody will receive this value once the error is thrown, so its reference is given
            // up here.
            kind.release(value, 1);
            throw DorvError("A shared value was read to another length than it was passed over.");
        }
        return value;
    });
}

Value BinaryReaderImpl::read() { return readValue(readByte()); }

Value BinaryReaderImpl::readValue(uint8_t type) {
    NestingGuard guard(depth_, "read");
    switch (type) {
        case 0: return {};
        case 1: return readInt();
        case 2: return readDouble();
        case 3: return readBool();
        case 4: return readString();
        case 5: return readByteList();
        case 6: return readIntList();
        case 7: return readDoubleList();
        case 8: return readBoolList();
        case 9: return readStringList();
        case 10: return readList();
        case 11: return readMap();
        case 12: return readDorvList();
        default: break;
    }
    const ResolvedAdapter* resolved = registry_.findAdapterForTypeId(type);
    if (!resolved)
        throw DorvError("Cannot read, unknown typeId: " + std::to_string(type) +
                        ". Did you forget to register an adapter?");
    return resolved->adapter->read(*this);
}

const TypeAdapter* BinaryReaderImpl::adapterFor(uint8_t type) const {
    const ResolvedAdapter* resolved = registry_.findAdapterForTypeId(type);
    return resolved ? resolved->adapter.get() : nullptr;
}

// The length counts the whole frame, itself and the checksum included. For a length of 20, bytes 0
// to 3 hold the length, 4 to 15 the body and 16 to 19 the checksum, which covers the first 16. An
// unsound frame puts the position back to its start.
std::optional<Frame> BinaryReaderImpl::readFrame() {
    const std::size_t start = position_;
    if (limit_ - position_ < 4) return std::nullopt;
    const uint32_t length = readU32();
    // The test against 8 must come first: below 4, length - 4 would wrap round to a huge number.
    if (length < 8 || limit_ - position_ < length - 4) {
        position_ = start;
        return std::nullopt;
    }
    const uint8_t* c = bytes_ + start + length - 4;
    const uint32_t storedCrc = uint32_t{c[0]} | uint32_t{c[1]} << 8 | uint32_t{c[2]} << 16 | uint32_t{c[3]} << 24;
    if (Crc32::compute(bytes_, start, length - 4) != storedCrc) {
        position_ = start;
        return std::nullopt;
    }
    limitAvailableBytes(length - 8);
    Frame frame;
    frame.key = readKey();
    // Nothing after the key means a deletion; a stored null still has its type byte.
    if (position_ == limit_) {
        frame.deleted = true;
    } else {
        frame.value = read();
    }
    frame.length = length;
    // Skips whatever an adapter left unread in the body. This must precede resetLimit, after which
    // limit_ is the end of the image and no longer of the body; the last step passes the checksum.
    position_ = limit_;
    resetLimit();
    position_ += 4;
    return frame;
}

}  // namespace dorv
