/*
 * Pins the bytes that frames and values are written as, then checks that values read back, that
 * unsuitable input throws, and that UTF-8 checking, buffer growth and CRC-32 give fixed results.
 * Small helpers run a writer, and for round trips also two readers, over a registry built anew for
 * each call, so no state passes between tests. The hex expectations matter beside the round trips:
 * if writer and reader changed together, values would still read back while the format had moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "dorv/binary_reader_impl.h"
#include "dorv/binary_writer_impl.h"
#include "dorv/builtin_adapters.h"
#include "dorv/crc32.h"
#include "dorv/dorv_error.h"
#include "dorv/frame_helper.h"
#include "dorv/utf8.h"

using namespace dorv;

namespace {

std::string hex(std::span<const uint8_t> bytes) {
    std::ostringstream out;
    // The cast to int prints a number where a uint8_t would print as a character. The width lasts
    // for one output only, so it is set again for each byte; 5 gives "05".
    for (uint8_t b : bytes) out << std::uppercase << std::hex << std::setw(2) << std::setfill('0') << int(b);
    return out.str();
}

struct Registry : TypeRegistryImpl {
    Registry() { registerBuiltinAdapters(*this); }
};

std::string frameHex(const Frame& frame) {
    Registry registry;
    BinaryWriterImpl writer(registry);
    writer.writeFrame(frame);
    return hex(writer.toBytes());
}

std::string valueHex(const Value& value) {
    Registry registry;
    BinaryWriterImpl writer(registry);
    writer.write(value);
    return hex(writer.toBytes());
}

Value roundTrip(const Value& value) {
    Registry registry;
    BinaryWriterImpl writer(registry);
    writer.write(value);
    BinaryReaderImpl reader(writer.toBytes(), registry);
    Value back = reader.read();
    // A value that reads back equal could still leave bytes behind, which would put a following
    // read out of step.
    EXPECT_EQ(reader.availableBytes(), 0u);
    // Passing over the value unbuilt ends where reading it does.
    BinaryReaderImpl skipper(writer.toBytes(), registry);
    skipper.skipValue();
    EXPECT_EQ(skipper.availableBytes(), 0u) << value.toString();
    return back;
}

}  // namespace

TEST(Encoding, ByteExamples) {
    // The leading length counts the whole frame, itself included: 4 for the length, 5 for the
    // integer key (tag and u32), 2 for the bool and 4 for the checksum make 15, or 0F.
    EXPECT_EQ(frameHex(Frame::of(0, true)), "0F00000000000000000301" "7F2655A4");
    // A deletion has no value between key and checksum: 4 + 4 + 4 = 12, or 0C. The string key is
    // tag 01, a one-byte length, then its bytes.
    EXPECT_EQ(frameHex(Frame::deletion("ab")), "0C000000" "01026162" "BF23EF56");
    EXPECT_EQ(frameHex(Frame::of("ab", "x")), "12000000" "01026162" "040100000078" "FFAD146F");
    // Integers are stored as little-endian doubles after their tag, which is why the refusal test
    // below stops them at 2^53.
    EXPECT_EQ(valueHex(5), "010000000000001440");
    EXPECT_EQ(valueHex(List{1, nullptr, 3}), "0A03000000" "01000000000000F03F" "00" "010000000000000840");
    // 1969-12-31T23:59:59.9995Z: milliseconds round toward the past.
    EXPECT_EQ(valueHex(DateTime{-500, true}), "12" "000000000000F0BF" "01");
    EXPECT_EQ(valueHex(IntList{}), "0600000000");
    EXPECT_EQ(valueHex(StringList{}), "0900000000");
    EXPECT_EQ(valueHex(BigInt{"-12"}), "1103" "2D3132");
    // The field is in microseconds and the stored double in milliseconds, so 1000 becomes 1.0.
    // Unlike DateTime, no UTC byte follows.
    EXPECT_EQ(valueHex(DateTimeWithoutTZ{1000}), "10" "000000000000F03F");
    // The box name is stored as Latin-1, so the two UTF-8 bytes of é become the single byte E9 and
    // the name's length is 2, not 3. Each key carries its own tag.
    EXPECT_EQ(valueHex(std::make_shared<DorvListImpl>("b\xC3\xA9", std::vector<Key>{7, "k"})),
              "0C02000000" "02" "62E9" "0007000000" "01016B");
}

TEST(Encoding, SmallestDeletionFrames) {
    // Two hex digits make a byte. An integer key takes 5 bytes, giving 4 + 5 + 4 = 13; a
    // one-letter key takes 3, giving 11.
    EXPECT_EQ(frameHex(Frame::deletion(7)).size() / 2, 13u);
    EXPECT_EQ(frameHex(Frame::deletion("a")).size() / 2, 11u);
}

TEST(Encoding, EveryValueKindRoundTrips) {
    const std::vector<Value> values{
        nullptr, 0, -7, int64_t{9007199254740992}, int64_t{-9007199254740992}, 2.5, -0.0, 1e308,
        true, false, "", "سلام 👋", Bytes{0, 255, 7}, IntList{1, -2, 3}, IntList{},
        DoubleList{0.5, -1.25}, BoolList{true, false, true}, StringList{"a", "", "ب"},
        List{1, "two", nullptr, List{3.0, Map{{"k", IntList{}}}}},
        Map{{"b", 1}, {"a", 2.0}, {3, nullptr}},
        DateTime{1700000000123000, true}, DateTime{-86400000000, false}, DateTimeWithoutTZ{5000},
        BigInt{"123456789012345678901234567890"}, BigInt{"-5"},
    };
    for (const auto& v : values) EXPECT_EQ(roundTrip(v), v) << v.toString();
    // Whole and real stay apart; integer lists keep their type when empty.
    EXPECT_TRUE(roundTrip(5).is<int64_t>());
    EXPECT_TRUE(roundTrip(5.0).is<double>());
    EXPECT_TRUE(roundTrip(IntList{}).is<IntList>());
    // NaN is unequal to itself, so it cannot go in the list compared above.
    EXPECT_TRUE(std::isnan(roundTrip(std::nan("")).as<double>()));
    // Only whole milliseconds are kept.
    EXPECT_EQ(roundTrip(DateTime{1234567, false}), (Value{DateTime{1234000, false}}));
    auto list = roundTrip(std::make_shared<DorvListImpl>("box", std::vector<Key>{1, "x"}));
    EXPECT_EQ(list.as<DorvListPtr>()->boxName(), "box");
    EXPECT_EQ(list.as<DorvListPtr>()->keys(), (std::vector<Key>{1, "x"}));
}

TEST(Encoding, RefusesWhatItCannotHold) {
    Registry registry;
    // Most cases sit just past a limit: 2^53 + 1 has no exact double, 2^32 does not fit a u32 key,
    // and 256 does not fit a one-byte length. The date is 9e15 milliseconds, still below 2^53, so
    // it is refused for its range and not for its precision.
    const std::vector<std::pair<std::string, std::function<void(BinaryWriterImpl&)>>> cases{
        {"integer above 2^53", [](auto& w) { w.write(int64_t{9007199254740993}); }},
        {"integer below -2^53", [](auto& w) { w.write(int64_t{-9007199254740993}); }},
        {"integer key below 0", [](auto& w) { w.writeFrame(Frame::of(-1, 1)); }},
        {"integer key above u32", [](auto& w) { w.writeFrame(Frame::of(int64_t{1} << 32, 1)); }},
        {"string key of 256 bytes", [](auto& w) { w.writeFrame(Frame::of(std::string(256, 'k'), 1)); }},
        {"big integer of 256 digits", [](auto& w) { w.write(BigInt{std::string(256, '9')}); }},
        {"big integer that is not a number", [](auto& w) { w.write(BigInt{"12a"}); }},
        {"record list box name outside Latin-1",
         [](auto& w) { w.write(std::make_shared<DorvListImpl>("ص", std::vector<Key>{})); }},
        {"malformed UTF-8 string", [](auto& w) { w.write(std::string("\xFF")); }},
        {"date beyond the date range", [](auto& w) { w.write(DateTime{int64_t{9000000000000000000}, true}); }},
        {"value without adapter", [](auto& w) { w.write(std::make_shared<DorvObject>()); }},
    };
    for (const auto& [name, write] : cases) {
        // Each case gets its own writer, so bytes left by a failed write cannot affect the next
        // one.
        BinaryWriterImpl writer(registry);
        EXPECT_THROW(write(writer), DorvError) << name;
    }
    BinaryWriterImpl writer(registry);
    // The last case above already requires this write to throw; here only the wording is compared,
    // including the object's type name.
    try {
        writer.write(std::make_shared<DorvObject>());
    } catch (const DorvError& e) {
        EXPECT_EQ(e.message(),
                  "Cannot write, unknown type: dorv::DorvObject. Did you forget to register an adapter?");
    }
    // Each pass wraps the previous list as the only element of a new one, ending 101 lists deep.
    // The test requires a DorvError at that depth but does not fix the exact limit.
    List deep;
    for (int i = 0; i < 100; ++i) deep = List{Value(std::move(deep))};
    EXPECT_THROW(writer.write(deep), DorvError);
}

// Texts are checked in runs of ASCII a word at a time: each sequence is
// judged the same after any run, so that it falls at every place of a word,
// at the end of the text and across a word's end.
TEST(Utf8, JudgesEachSequenceWhereverItFallsAfterASCII) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},
        {"\xD8\xB9", true},                // Persian letter, two bytes
        {"\xE2\x80\x8C", true},            // zero-width non-joiner, three bytes
        {"\xF0\x9F\x98\x80", true},        // four bytes
        {"\x7F", true},
        {"\x80", false},                    // continuation without a lead
        {"\xD8", false},                    // lead cut off at the end
        {"\xE2\x80", false},
        {"\xC0\xAF", false},                // overlong
        {"\xED\xA0\x80", false},            // surrogate
        {"\xF4\x90\x80\x80", false},        // beyond U+10FFFF
        {"\xFF", false},
        {"\xD8\x41", false},                // lead followed by ASCII
    };
    // With eight-byte words, runs of 0 to 17 reach every offset in a word. After 6 letters, for
    // example, the three-byte sequence fills bytes 6, 7 and 8 and so crosses a word's end.
    for (const auto& [sequence, valid] : cases)
        for (std::size_t run = 0; run <= 17; ++run) {
            const std::string before(run, 'a');
            EXPECT_EQ(utf8::isValid(before + sequence), valid) << run << " ASCII bytes, then " << hex(
                std::span(reinterpret_cast<const uint8_t*>(sequence.data()), sequence.size()));
            // Following text must not rescue a cut-off sequence: after a lone D8 comes '0', which
            // is no continuation byte.
            EXPECT_EQ(utf8::isValid(before + sequence + "0123456789abcdef"), valid) << run;
        }
}

TEST(Encoding, TextViewsAreCheckedAndPointIntoTheBytes) {
    Registry registry;
    BinaryWriterImpl writer(registry);
    writer.write(std::string("e3b0c442-98fc-1c14-9afb-f4c8996fb924"));
    const std::span<const uint8_t> bytes = writer.toBytes();
    BinaryReaderImpl reader(bytes, registry);
    // The tag must be consumed first, as readStringView starts at the length. One tag byte and
    // four length bytes put the text at offset 5, which the pointer check below relies on.
    ASSERT_EQ(reader.readByte(), 4);  // a text
    const std::string_view view = reader.readStringView();
    EXPECT_EQ(view, "e3b0c442-98fc-1c14-9afb-f4c8996fb924");
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(view.data()), bytes.data() + 5);
    EXPECT_EQ(reader.availableBytes(), 0u);

    // The length of 2 matches the bytes present, so only the C3 lead without its continuation can
    // fail. The next input claims 9 bytes and has 1, so it fails on range instead.
    const std::vector<uint8_t> malformed{2, 0, 0, 0, 'a', 0xC3};
    BinaryReaderImpl bad(malformed, registry);
    EXPECT_THROW(bad.readStringView(), Utf8Error);
    const std::vector<uint8_t> short_{9, 0, 0, 0, 'a'};
    BinaryReaderImpl cut(short_, registry);
    EXPECT_THROW(cut.readStringView(), DorvRangeError);
}

TEST(Encoding, BufferGrowsByPowersOfTwo) {
    Registry registry;
    BinaryWriterImpl fresh(registry);
    fresh.reserveBytes(5000);
    // The result is 16384 although 8192 would hold 5000 bytes; growth leaves spare room beyond the
    // next power of two.
    EXPECT_EQ(fresh.capacity(), 16384u);
    BinaryWriterImpl full(registry);
    for (int i = 0; i < 4096; ++i) full.writeByte(1);
    // A buffer filled exactly does not grow until more is asked for; one further byte then takes
    // it from 4096 to 16384.
    EXPECT_EQ(full.capacity(), 4096u);
    full.reserveBytes(1);
    EXPECT_EQ(full.capacity(), 16384u);
}

// Lengths of 9 and 43 are not multiples of four or eight, so leftover bytes are covered even if
// the sum is worked out by words.
TEST(Crc32, StandardCheckValue) {
    const std::string text = "123456789";
    EXPECT_EQ(Crc32::compute(reinterpret_cast<const uint8_t*>(text.data()), 0, text.size()), 0xCBF43926u);
    const std::string longer = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(Crc32::compute(reinterpret_cast<const uint8_t*>(longer.data()), 0, longer.size()), 0x414FA339u);
}
