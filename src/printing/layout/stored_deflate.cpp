#include "stored_deflate.h"

#include <zlib.h>

namespace printing {

namespace {

// The smallest window and memory zlib takes: a stored stream needs neither,
// and a page's stream is begun for every picture as well.
constexpr int kStoredWindowBits = 9;
constexpr int kStoredMemoryLevel = 1;
// A zlib header of that window (its first byte) and of the fastest level
// (the level bits of its second): no default or named level writes it.
constexpr char kStoredHeader[] = {0x18, 0x19};

}  // namespace

bool StoredDeflate::isStored(QByteArrayView data) {
    return data.size() >= 2 && data[0] == kStoredHeader[0] && data[1] == kStoredHeader[1];
}

QByteArray StoredDeflate::deflated(QByteArrayView stored) {
    z_stream in{};
    if (inflateInit(&in) != Z_OK) return {};
    QByteArray plain;
    in.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
    in.avail_in = uInt(stored.size());
    // A stored stream is hardly larger than its data.
    plain.resize(stored.size());
    int status = Z_OK;
    while (status == Z_OK) {
        const auto done = qsizetype(in.total_out);
        if (done == plain.size()) plain.resize(plain.size() * 2 + 64);
        in.next_out = reinterpret_cast<Bytef*>(plain.data() + done);
        in.avail_out = uInt(plain.size() - done);
        status = inflate(&in, Z_NO_FLUSH);
    }
    const bool whole = status == Z_STREAM_END && in.avail_in == 0;
    plain.resize(qsizetype(in.total_out));
    inflateEnd(&in);
    if (!whole) return {};
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray result(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(result.data()), &size, reinterpret_cast<const Bytef*>(plain.constData()),
                  uLong(plain.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    result.resize(qsizetype(size));
    return result;
}

}  // namespace printing

// zlib's own deflateInit_ begins the stream with its largest window and default memory.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (printing::ThreadFlag<printing::StoredDeflate>::raised())
        return deflateInit2_(stream, Z_NO_COMPRESSION, Z_DEFLATED, printing::kStoredWindowBits,
                             printing::kStoredMemoryLevel, Z_DEFAULT_STRATEGY, version, streamSize);
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
