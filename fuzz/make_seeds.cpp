// Writes the seed corpora: one small file per value kind group for the value
// target, and a few box images (every kind, deletions, nesting, a stray tail)
// for the image target. Usage: build-fuzz/fuzz/make_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "test_record.h"

using namespace dorv;
namespace fs = std::filesystem;

namespace {

using Samples = std::vector<std::pair<std::string, Value>>;
using Files = std::vector<std::pair<std::string, Bytes>>;

// The payload may hold further records, which is how the samples below nest one record inside
// another.
Value record(uint8_t tag, std::string name, Value payload) {
    auto r = std::make_shared<fuzz::TestRecord>();
    r->tag = tag;
    r->name = std::move(name);
    r->payload = std::move(payload);
    return r;
}

// Between them, every type byte of the encoding and a record.
Samples sampleValues() {
    // The names become file names, so they must differ from each other. The order matters too:
    // imageSeeds numbers its keys by it, so "int" is stored under key 0 and "record" under key 7.
    return {
        {"int", 5},
        {"scalars", List{nullptr, 5, -2.5, true, "سلام"}},
        {"bytes", Bytes{0, 127, 255}},
        {"typed_lists", List{IntList{1, -2}, DoubleList{0.5}, BoolList{true, false}, StringList{"a", "ب"}}},
        {"nested_map", Map{{"k", List{1, Map{{2, IntList{}}}}}, {3, nullptr}}},
        {"record_list", std::make_shared<DorvListImpl>("b\xC3\xA9", std::vector<Key>{7, "k"})},
        {"dates_bigint", List{DateTimeWithoutTZ{1'000'000}, BigInt{"-1234567890123456789012345678901"},
                              DateTime{-500, true}, DateTime{1'700'000'000'000'000, false}}},
        {"record", record(3, "shop", Map{{"items", List{record(1, "ware", 2.5), nullptr}}})},
    };
}

// Nothing here catches this exception, so a sample the writer refuses ends the run. Each set is
// built in full before its folder is touched, so no half-written set is left by a refusal.
Bytes written(const std::function<void(BinaryWriterImpl&)>& write) {
    const auto bytes = fuzz::encoded(write);
    if (!bytes) throw std::runtime_error("a seed cannot be written");
    return *bytes;
}

// One writer takes all the frames, so they lie back to back in list order, as in a box file.
Bytes frames(const std::vector<Frame>& list) {
    return written([&](BinaryWriterImpl& w) {
        for (const auto& f : list) w.writeFrame(f);
    });
}

Files valueSeeds() {
    Files out;
    for (const auto& sample : sampleValues())
        out.emplace_back(sample.first, written([&](BinaryWriterImpl& w) { w.write(sample.second); }));
    return out;
}

Files imageSeeds() {
    std::vector<Frame> everyKind;
    int64_t key = 0;
    for (const auto& sample : sampleValues()) everyKind.push_back(Frame::of(key++, sample.second));

    Bytes strayTail = frames({Frame::of("ab", "x")});
    // Three bytes are fewer than the eight a frame needs for its length and CRC, so the image
    // target's repair leaves them as the tail, and loading must report the offset where they
    // start.
    strayTail.insert(strayTail.end(), {1, 2, 3});

    // The deletions image removes a text key and an integer key, then writes "a" once more, so a
    // key also returns after its deletion.
    return {
        {"single_true", frames({Frame::of(0, true)})},
        {"every_kind", frames(everyKind)},
        {"deletions", frames({Frame::of("a", 1), Frame::of(7, "x"), Frame::deletion("a"), Frame::deletion(7),
                              Frame::of("a", 2)})},
        {"nested_record",
         frames({Frame::of("r", record(0, "", List{Map{{"deep", List{List{record(9, "in", IntList{4})}}}}}))})},
        {"stray_tail", strayTail},
    };
}

void writeAll(const fs::path& dir, const Files& files) {
    fs::create_directories(dir);
    // A file of the same name is replaced, while other files in the folder stay. Binary mode keeps
    // a byte 10 from being widened to two on Windows.
    for (const auto& [name, bytes] : files)
        std::ofstream(dir / (name + ".bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    writeAll(corpus / "value", valueSeeds());
    writeAll(corpus / "box_image", imageSeeds());
    return 0;
}
