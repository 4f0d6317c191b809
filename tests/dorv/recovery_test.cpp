#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "dorv/binary_writer_impl.h"
#include "dorv/crc32.h"
#include "dorv/diagnostics.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

// Collects the store's notices while a test runs.
class Notices {
public:
    Notices() {
        setDiagnosticSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~Notices() { setDiagnosticSink({}); }

    bool contains(const std::string& line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

Bytes prefix(const Bytes& bytes, std::size_t n) { return {bytes.begin(), bytes.begin() + static_cast<long>(n)}; }

std::vector<Key> keysBelow(int n) {
    std::vector<Key> keys;
    for (int i = 0; i < n; ++i) keys.emplace_back(i);
    return keys;
}

// Gives the frame spanning [start, end) a correct checksum again.
void reseal(Bytes& bytes, std::size_t start, std::size_t end) {
    const uint32_t crc = Crc32::compute(bytes.data(), start, end - 4 - start);
    for (std::size_t i = 0; i < 4; ++i) bytes[end - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
}

class RecoveryTest : public StoreTest {
protected:
    // Ten frames, keys 0 to 9, each 20 bytes; gives the offset at which each ended.
    std::vector<std::size_t> writeTenFrames() {
        auto box = openPlain();
        std::vector<std::size_t> ends;
        for (int i = 0; i < 10; ++i) {
            box.put(i, "v" + std::to_string(i));
            ends.push_back(static_cast<std::size_t>(box.impl().backend().writeOffset()));
        }
        reopenRoot();
        return ends;
    }

    Box<Value> openPlain() { return root_->openBox<Value>("items", dir_); }

    // What the open of the current file reports, or "" when it opens.
    std::string openFailure() {
        reopenRoot();
        try {
            openPlain();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    std::vector<std::string> badFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path().string().find(".bad") != std::string::npos) names.push_back(entry.path().string());
        return names;
    }

    bool exists(const std::string& file) const { return std::filesystem::exists(dir_ + "/" + file); }

    Notices notices_;
};

}  // namespace

TEST_F(RecoveryTest, FileCutAtEveryByteKeepsTheFramesThatEndedBeforeTheCut) {
    const auto ends = writeTenFrames();
    const Bytes image = fileBytes(boxFile());
    ASSERT_EQ(image.size(), ends.back());

    for (std::size_t cut = 0; cut <= image.size() && !HasFailure(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        const int whole = static_cast<int>(std::count_if(ends.begin(), ends.end(), [&](auto e) { return e <= cut; }));
        const std::size_t sound = whole ? ends[whole - 1] : 0;
        writeBytes(boxFile(), prefix(image, cut));
        notices_.clear();
        reopenRoot();

        auto box = openPlain();
        EXPECT_EQ(box.keys(), keysBelow(whole));
        EXPECT_EQ(box.impl().backend().writeOffset(), static_cast<int64_t>(sound));
        EXPECT_EQ(fileBytes(boxFile()), prefix(image, sound));
        EXPECT_EQ(notices_.contains("Recovering corrupted box."), cut != sound);
        if (cut != sound) {
            const std::string bad = boxFile() + "." + std::to_string(sound) + ".bad";
            EXPECT_EQ(badFiles(), std::vector<std::string>{bad});
            EXPECT_EQ(fileBytes(bad), Bytes(image.begin() + static_cast<long>(sound), image.begin() + static_cast<long>(cut)));
            std::filesystem::remove(bad);
        }

        box.put("next", "after the cut");
        reopenRoot();
        box = openPlain();
        auto expected = keysBelow(whole);
        expected.emplace_back("next");
        EXPECT_EQ(box.keys(), expected);
        EXPECT_EQ(box.get("next"), Value("after the cut"));
    }
}

// Wherever the flipped bit falls, its length and checksum included, the
// frame is set aside alone and the frames after it are taken up again.
TEST_F(RecoveryTest, FlippedBitInFrameFiveSetsAsideThatFrameAlone) {
    const auto ends = writeTenFrames();
    const Bytes image = fileBytes(boxFile());
    const std::size_t start = ends[4];
    const std::string bad = boxFile() + "." + std::to_string(start) + ".bad";
    Bytes withoutFive = prefix(image, start);
    withoutFive.insert(withoutFive.end(), image.begin() + static_cast<long>(ends[5]), image.end());
    auto allButFive = keysBelow(10);
    allButFive.erase(allButFive.begin() + 5);

    for (std::size_t at = start; at < ends[5] && !HasFailure(); ++at) {
        SCOPED_TRACE("bit flipped in byte " + std::to_string(at));
        Bytes damaged = image;
        damaged[at] ^= static_cast<uint8_t>(1u << (at % 8));
        writeBytes(boxFile(), damaged);
        notices_.clear();
        reopenRoot();

        auto box = openPlain();
        EXPECT_EQ(box.keys(), allButFive);
        EXPECT_TRUE(notices_.contains("Recovering corrupted box."));
        EXPECT_EQ(fileBytes(boxFile()), withoutFive);
        EXPECT_EQ(fileBytes(bad), Bytes(damaged.begin() + static_cast<long>(start), damaged.begin() + static_cast<long>(ends[5])));
        EXPECT_EQ(box.impl().backend().writeOffset(), static_cast<int64_t>(withoutFive.size()));
        ASSERT_EQ(root_->recoveries().size(), 1u);
        EXPECT_EQ(root_->recoveries().front().parts.size(), 1u);
        std::filesystem::remove(bad);
    }
}

// A frame whose checksum holds but whose content the reader cannot take
// does not keep the shop from opening: it is set aside alone, with the cause.
TEST_F(RecoveryTest, BadContentBehindASoundChecksumIsSetAsideWithItsCause) {
    const auto ends = writeTenFrames();
    const Bytes image = fileBytes(boxFile());
    // Frame 3 holds key 3 and the string "v3": length, key kind, key, value
    // type, string length and bytes, checksum.
    struct Damage {
        const char* what;
        std::size_t at;
        uint8_t byte;
        const char* cause;
    };
    const Damage damages[] = {
        {"key kind 2", 4, 2, "DorvError: Unsupported key type. Frame might be corrupted."},
        {"malformed UTF-8", 14, 0xFF, "Malformed UTF-8 data."},
        {"string running past the frame", 13, 0x7F, "Not enough bytes available."},
    };
    auto allButThree = keysBelow(10);
    allButThree.erase(allButThree.begin() + 3);
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = image;
        bytes[ends[2] + damage.at] = damage.byte;
        reseal(bytes, ends[2], ends[3]);
        writeBytes(boxFile(), bytes);

        EXPECT_EQ(openFailure(), "");
        EXPECT_EQ(root_->box<Value>("items").keys(), allButThree);
        ASSERT_EQ(root_->recoveries().size(), 1u);
        const auto& part = root_->recoveries().front().parts.at(0);
        EXPECT_EQ(part.cause, damage.cause);
        EXPECT_EQ(part.offset, static_cast<int64_t>(ends[2]));
        EXPECT_EQ(part.bytes, static_cast<int64_t>(ends[3] - ends[2]));
        EXPECT_EQ(fileBytes(part.keptIn), Bytes(bytes.begin() + static_cast<long>(ends[2]), bytes.begin() + static_cast<long>(ends[3])));
        std::filesystem::remove(part.keptIn);
    }
}

TEST_F(RecoveryTest, LeftoverCompactionFileIsSettledBeforeLoading) {
    writeTenFrames();
    const Bytes image = fileBytes(boxFile());

    // The compaction was cut short after the old file went and before its copy took the name.
    std::filesystem::rename(boxFile(), dir_ + "/items.dorvc");
    reopenRoot();
    EXPECT_EQ(openPlain().keys(), keysBelow(10));
    EXPECT_TRUE(notices_.contains("Restoring compacted file."));
    EXPECT_FALSE(exists("items.dorvc"));
    EXPECT_EQ(fileBytes(boxFile()), image);

    // The compaction was cut short before its rename: its copy may be anything.
    notices_.clear();
    writeBytes(dir_ + "/items.dorvc", {0xDE, 0xAD});
    reopenRoot();
    EXPECT_EQ(openPlain().keys(), keysBelow(10));
    EXPECT_FALSE(exists("items.dorvc"));
    EXPECT_FALSE(notices_.contains("Restoring compacted file."));
    EXPECT_FALSE(notices_.contains("Recovering corrupted box."));
    EXPECT_EQ(fileBytes(boxFile()), image);
}

TEST_F(RecoveryTest, OpeningWithoutFilesCreatesThemInTheGivenFolder) {
    struct Case {
        std::string name;
        std::string given;
        std::string folder;
    };
    const Case cases[] = {
        {"existing", dir_, dir_},
        {"trailing", dir_ + "/", dir_},
        {"nested", dir_ + "/not/there/yet", dir_ + "/not/there/yet"},
        {"persian", dir_ + "/دفتر فروشگاه", dir_ + "/دفتر فروشگاه"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenRoot();
        auto box = root_->openBox<Value>(c.name, c.given);
        EXPECT_EQ(box.impl().backend().path(), c.folder + "/" + c.name + ".dorv");
        EXPECT_EQ(box.impl().backend().writeOffset(), 0);
        EXPECT_TRUE(std::filesystem::exists(c.folder + "/" + c.name + ".lock"));
        EXPECT_EQ(fileBytes(c.folder + "/" + c.name + ".dorv"), Bytes{});

        box.put(1, "one");
        reopenRoot();
        EXPECT_EQ(root_->openBox<Value>(c.name, c.given).get(1), Value("one"));
    }
}

// A damaged tail far larger than the load window is copied to its side file
// through small reads, never read into memory whole.
TEST_F(RecoveryTest, LargeDamagedTailIsStreamedToItsSideFile) {
    const auto ends = writeTenFrames();
    Bytes image = fileBytes(boxFile());
    std::mt19937 random(7);
    Bytes garbage(8 << 20);
    for (auto& byte : garbage) byte = static_cast<uint8_t>(random());
    // The first garbage frame claims more than is left of the file, as
    // random bytes nearly always do.
    const auto claimed = static_cast<uint32_t>(garbage.size() + 3);
    for (std::size_t i = 0; i < 4; ++i) garbage[i] = static_cast<uint8_t>(claimed >> (8 * i));
    image.insert(image.end(), garbage.begin(), garbage.end());
    writeBytes(boxFile(), image);
    reopenRoot();

    auto box = openPlain();
    EXPECT_EQ(box.keys(), keysBelow(10));
    EXPECT_EQ(fileBytes(boxFile() + "." + std::to_string(ends.back()) + ".bad"), garbage);
    EXPECT_LE(fs_.largestRead(), std::size_t{1} << 18);
}

#ifndef _WIN32
// A box, compaction or lock file that is a link (to a file, or to nothing),
// a folder or a pipe is refused: the open fails with a clear message, and
// neither the link nor what it points at is touched.
TEST_F(RecoveryTest, FilesThatAreNotRegularFilesAreRefusedAndLeftAlone) {
    const std::string outside = dir_ + "/elsewhere/precious.txt";
    std::filesystem::create_directories(dir_ + "/elsewhere");
    const Bytes precious{'k', 'e', 'e', 'p'};
    struct Case {
        const char* file;
        const char* kind;
    };
    const Case cases[] = {
        {"items.dorv", "link"},     {"items.dorv", "dangling link"}, {"items.dorv", "folder"},
        {"items.dorv", "pipe"},     {"items.dorvc", "link"},         {"items.lock", "link"},
        {"items.lock", "dangling link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " is a " + c.kind);
        writeBytes(outside, precious);
        const std::string path = dir_ + "/" + c.file;
        const std::string kind = c.kind;
        if (kind == "link") std::filesystem::create_symlink(outside, path);
        if (kind == "dangling link") std::filesystem::create_symlink(dir_ + "/nothing", path);
        if (kind == "folder") std::filesystem::create_directory(path);
        if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }

        EXPECT_EQ(openFailure(), "DorvError: The file \"" + path +
                                     "\" is not a regular file (it is a link, a folder or a device). The store "
                                     "does not follow links: move it away and try again.");
        EXPECT_EQ(fileBytes(outside), precious);
        EXPECT_FALSE(std::filesystem::exists(dir_ + "/nothing"));
        EXPECT_EQ(std::filesystem::symlink_status(path).type() == std::filesystem::file_type::regular, false);
        EXPECT_TRUE(badFiles().empty());
        std::filesystem::remove(path);
        for (const char* file : {"items.dorv", "items.dorvc", "items.lock"}) std::filesystem::remove(dir_ + "/" + file);
    }
}
#endif

namespace {

// One write of the damage table's box: where its bytes lie and what it did.
struct Write {
    std::size_t from, to;
    std::vector<std::pair<Key, std::optional<Value>>> ops;  // a delete has no value
};

using State = std::map<Key, Value, KeyLess>;

State replay(const std::vector<Write>& writes, const std::set<std::size_t>& lost) {
    State state;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (lost.count(i)) continue;
        for (const auto& [key, value] : writes[i].ops) {
            if (value) {
                state[key] = *value;
            } else {
                state.erase(key);
            }
        }
    }
    return state;
}

}  // namespace

// A box of records, one batch, a later version, a deletion and a record
// whose value holds two whole frames of keys no record has, damaged as a
// disk, a kill or a power cut damages a file. Only the writes the damage
// hits are set aside (a batch whole), their bytes kept beside the box; the
// frames inside the value never come back as records.
TEST_F(RecoveryTest, DamageSetsAsideOnlyTheWritesItHits) {
    BinaryWriterImpl inner(*root_);
    inner.writeFrame(Frame::of(100, "ghost a"));
    inner.writeFrame(Frame::of(101, "ghost b"));
    const Bytes framesInside(inner.toBytes().begin(), inner.toBytes().end());

    std::vector<Write> writes;
    {
        auto box = openPlain();
        const auto record = [&](std::vector<std::pair<Key, std::optional<Value>>> ops, const std::function<void()>& write) {
            const auto from = static_cast<std::size_t>(box.impl().backend().writeOffset());
            write();
            writes.push_back({from, static_cast<std::size_t>(box.impl().backend().writeOffset()), std::move(ops)});
        };
        const auto put = [&](int key, Value value) { record({{key, value}}, [&] { box.put(key, value); }); };
        for (int i = 0; i < 30; ++i)
            put(i, i == 15 ? Value(framesInside) : Value(std::string(60, static_cast<char>('a' + i % 26))));
        std::vector<std::pair<Key, Value>> batch;
        for (int i = 40; i < 45; ++i) batch.emplace_back(i, "batched " + std::to_string(i));
        std::vector<std::pair<Key, std::optional<Value>>> batchOps(batch.begin(), batch.end());
        record(batchOps, [&] { box.impl().putAll(batch); });
        put(10, "the later version of 10");
        record({{5, std::nullopt}}, [&] { box.remove(5); });
        for (int i = 30; i < 35; ++i) put(i, "after " + std::to_string(i));
        reopenRoot();
    }
    const Bytes image = fileBytes(boxFile());
    const std::size_t batchAt = 30, laterTen = 31, deleteFive = 32, holder = 15;
    ASSERT_EQ(writes.back().to, image.size());

    const auto flip = [](std::size_t at, std::size_t n) {
        return [=](Bytes b) {
            for (std::size_t i = 0; i < n; ++i) b[at + i] ^= 0x5A;
            return b;
        };
    };
    const auto zero = [](std::size_t at, std::size_t n) {
        return [=](Bytes b) {
            std::fill_n(b.begin() + static_cast<long>(at), n, 0);
            return b;
        };
    };
    const auto insert = [](std::size_t at, Bytes bytes) {
        return [=](Bytes b) {
            b.insert(b.begin() + static_cast<long>(at), bytes.begin(), bytes.end());
            return b;
        };
    };
    Bytes unknownKind(writes[3].to - writes[3].from);
    std::copy(image.begin() + static_cast<long>(writes[3].from), image.begin() + static_cast<long>(writes[3].to),
              unknownKind.begin());
    unknownKind[4] = 2;
    reseal(unknownKind, 0, unknownKind.size());

    struct Case {
        const char* what;
        std::function<Bytes(Bytes)> damage;
        std::set<std::size_t> lost;
        // Set aside, in the damaged file: where and how many bytes, and how many records.
        std::vector<std::tuple<std::size_t, std::size_t, int64_t>> setAside;
        std::vector<Key> mayBeOlder;
        std::string cause;
    };
    const auto span = [&](std::size_t first, std::size_t last, int64_t records) {
        return std::make_tuple(writes[first].from, writes[last].to - writes[first].from, records);
    };
    const Case cases[] = {
        {"flipped bytes in the later version of 10", flip(writes[laterTen].from + 20, 3), {laterTen},
         {span(laterTen, laterTen, 1)}, {10}, ""},
        // The zeroed run hides where the frames after the later version began:
        // they are counted by the box's average frame, so about 2 of the 3.
        {"zeroed block over the deletion of 5", zero(writes[deleteFive].from - 10, 40), {laterTen, deleteFive, 33},
         {span(laterTen, 33, 2)}, {10}, ""},
        {"flipped bytes in two places", [&](Bytes b) { return flip(writes[3].from + 30, 2)(flip(writes[25].from + 30, 2)(b)); },
         {3, 25}, {span(3, 3, 1), span(25, 25, 1)}, {}, ""},
        {"tail cut inside the last record", [&](Bytes b) { b.resize(image.size() - 5); return b; }, {writes.size() - 1},
         {{writes.back().from, writes.back().to - writes.back().from - 5, 1}}, {}, ""},
        {"junk between two records", insert(writes[20].from, Bytes(37, 0xA5)), {}, {{writes[20].from, 37, 1}}, {}, ""},
        {"a sound frame of an unknown key kind", insert(writes[20].from, unknownKind), {},
         {{writes[20].from, unknownKind.size(), 1}}, {}, "DorvError: Unsupported key type. Frame might be corrupted."},
        {"flipped byte in the batch", flip(writes[batchAt].from + 120, 1), {batchAt}, {span(batchAt, batchAt, 5)}, {}, ""},
        {"flipped length of the record holding frames", flip(writes[holder].from + 1, 1), {holder},
         {span(holder, holder, 1)}, {}, ""},
        {"zeroed head of the record holding frames", zero(writes[holder].from, 9), {holder},
         {span(holder, holder, 1)}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& bad : badFiles()) std::filesystem::remove(bad);
        const Bytes damaged = c.damage(image);
        writeBytes(boxFile(), damaged);
        reopenRoot();
        auto box = openPlain();

        State opened;
        for (const Key& key : box.keys()) opened[key] = box.get(key);
        EXPECT_EQ(opened, replay(writes, c.lost));
        ASSERT_EQ(root_->recoveries().size(), 1u);
        const BoxRecovery& report = root_->recoveries().front();
        EXPECT_EQ(report.mayBeOlder, c.mayBeOlder);
        ASSERT_EQ(report.parts.size(), c.setAside.size());
        Bytes kept;
        std::size_t keptUpTo = 0;
        for (std::size_t i = 0; i < c.setAside.size(); ++i) {
            const auto [at, bytes, records] = c.setAside[i];
            const SetAsidePart& part = report.parts[i];
            EXPECT_EQ(part.offset, static_cast<int64_t>(at));
            EXPECT_EQ(part.bytes, static_cast<int64_t>(bytes));
            EXPECT_EQ(part.records, records);
            EXPECT_EQ(part.cause, c.cause);
            EXPECT_EQ(fileBytes(part.keptIn), Bytes(damaged.begin() + static_cast<long>(at),
                                                   damaged.begin() + static_cast<long>(at + bytes)));
            kept.insert(kept.end(), damaged.begin() + static_cast<long>(keptUpTo), damaged.begin() + static_cast<long>(at));
            keptUpTo = at + bytes;
        }
        kept.insert(kept.end(), damaged.begin() + static_cast<long>(keptUpTo), damaged.end());
        EXPECT_EQ(fileBytes(boxFile()), kept) << "the box file holds every byte but those set aside";

        // What stands now opens as it is, with nothing more set aside.
        reopenRoot();
        EXPECT_EQ(openPlain().length(), opened.size());
        EXPECT_TRUE(root_->recoveries().empty());
    }
}
