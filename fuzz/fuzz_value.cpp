// One typed value (type byte and payload). Whatever the reader accepts and
// the writer can store must come back byte for byte after a second round.
#include <cstddef>
#include <cstdint>
#include <span>

#include "dorv/binary_reader_impl.h"
#include "fuzz_support.h"

using namespace dorv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Value value;
    if (!fuzz::decodes([&] { value = BinaryReaderImpl({data, size}, fuzz::registry()).read(); })) return 0;

    const auto first = fuzz::encoded([&](BinaryWriterImpl& w) { w.write(value); });
    if (!first) return 0;

    BinaryReaderImpl reader(*first, fuzz::registry());
    const Value back = reader.read();
    if (reader.availableBytes() != 0) fuzz::fail("a written value is not read back whole");

    const auto second = fuzz::encoded([&](BinaryWriterImpl& w) { w.write(back); });
    if (second != first) fuzz::fail("a value changes on its second round through the encoding");
    return 0;
}
