// Salvage that no stored value can fool: a value may hold the exact bytes of
// frames (a deletion of another record, a later version of one, a batch
// mark), made with the store's own encoder. Whatever damage hits the frame
// holding them, or however its write is torn, those bytes never come back
// as records; and what is set aside is counted and told as it is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "dorv/batch_mark.h"
#include "dorv/binary_writer_impl.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

using State = std::map<Key, Value, KeyLess>;

// One write of a box: where its bytes lie and the key it wrote.
struct WrittenFrames {
    std::size_t from = 0, to = 0;
    Key key;
};

// A box of wares in which one ware (the carrier) holds frame bytes in its value.
struct Layout {
    Bytes image;
    std::vector<WrittenFrames> writes;
    std::size_t carrier = 0;  // the carrier's write
    std::size_t plantedFrom = 0, plantedTo = 0;
    State truth;  // what the box holds, undamaged
};

// The effect of a damaged box on what it holds, against what it held.
struct Effect {
    std::set<Key, KeyLess> lost, changed, invented;
    int64_t reported = 0;  // records the open said it set aside
};

constexpr int kDeletedWare = 7;   // deleted before the carrier is written
constexpr int kVictimWare = 42;   // stands when the carrier is written
constexpr int kCarrierKey = 1000;

// The kinds of frames a value can hold.
enum class Planted { deletion, put, mark };

const char* nameOf(Planted planted) {
    switch (planted) {
        case Planted::deletion: return "delete";
        case Planted::put: return "put";
        case Planted::mark: return "batch mark";
    }
    return "";
}

class SalvageTest : public StoreTest {
protected:
    Box<Value> openWares() { return root_->openBox<Value>("wares", dir_); }
    std::string waresFile() const { return boxFile("wares"); }

    Bytes frameBytes(Planted planted) {
        BinaryWriterImpl writer(*root_);
        switch (planted) {
            case Planted::deletion: writer.writeFrame(Frame::deletion(kVictimWare)); break;
            case Planted::put: writer.writeFrame(Frame::of(kDeletedWare, "ware 7, planted version")); break;
            case Planted::mark: writer.writeFrame(BatchMark::of(1 << 20)); break;
        }
        return {writer.toBytes().begin(), writer.toBytes().end()};
    }

    // 200 wares and a deletion, the carrier and (unless it is the last write) 300 wares more.
    Layout build(Planted planted, bool carrierLast) {
        reopenRoot();
        std::filesystem::remove(waresFile());
        Layout layout;
        const Bytes frames = frameBytes(planted);
        auto box = openWares();
        const auto record = [&](Key key, const std::function<void()>& write) {
            const auto from = static_cast<std::size_t>(box.impl().backend().writeOffset());
            write();
            layout.writes.push_back({from, static_cast<std::size_t>(box.impl().backend().writeOffset()), key});
        };
        const auto put = [&](int key) {
            record(key, [&] { box.put(key, "ware " + std::to_string(key) + " " + std::string(40 + key % 50, 'w')); });
        };
        for (int i = 0; i < 100; ++i) put(i);
        record(kDeletedWare, [&] { box.remove(kDeletedWare); });
        for (int i = 100; i < 200; ++i) put(i);
        Bytes description;
        description.reserve(200 + frames.size() + 400);
        description.resize(200, 'd');
        description.insert(description.end(), frames.begin(), frames.end());
        description.resize(description.size() + 400, 'e');
        layout.carrier = layout.writes.size();
        record(kCarrierKey, [&] { box.put(kCarrierKey, description); });
        if (!carrierLast)
            for (int i = 200; i < 500; ++i) put(i);
        for (const Key& key : box.keys()) layout.truth[key] = box.get(key);
        reopenRoot();
        layout.image = fileBytes(waresFile());
        const WrittenFrames& carrier = layout.writes[layout.carrier];
        const auto at = std::search(layout.image.begin() + static_cast<long>(carrier.from),
                                    layout.image.begin() + static_cast<long>(carrier.to), frames.begin(), frames.end());
        layout.plantedFrom = static_cast<std::size_t>(at - layout.image.begin());
        layout.plantedTo = layout.plantedFrom + frames.size();
        return layout;
    }

    Effect open(const Layout& layout, const Bytes& damaged) {
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path().string().find(".bad") != std::string::npos) std::filesystem::remove(entry.path());
        writeBytes(waresFile(), damaged);
        reopenRoot();
        auto box = openWares();
        Effect effect;
        State opened;
        for (const Key& key : box.keys()) opened[key] = box.get(key);
        for (const auto& [key, value] : layout.truth) {
            const auto it = opened.find(key);
            if (it == opened.end()) effect.lost.insert(key);
            else if (!(it->second == value)) effect.changed.insert(key);
        }
        for (const auto& [key, value] : opened)
            if (!layout.truth.count(key)) effect.invented.insert(key);
        for (const auto& recovery : root_->recoveries())
            for (const auto& part : recovery.parts) effect.reported += part.records;
        return effect;
    }
};

std::string keysText(const std::set<Key, KeyLess>& keys) {
    if (keys.empty()) return "0";
    std::ostringstream out;
    out << keys.size();
    if (keys.size() <= 4) {
        out << " (";
        bool first = true;
        for (const Key& key : keys) {
            out << (first ? "" : ", ") << key.toString();
            first = false;
        }
        out << ")";
    }
    return out.str();
}

Bytes flipped(Bytes bytes, std::size_t at, uint8_t mask) {
    bytes[at] ^= mask;
    return bytes;
}

Bytes zeroed(Bytes bytes, std::size_t from, std::size_t to) {
    std::fill(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(to), 0);
    return bytes;
}

}  // namespace

// Each damage × each kind of planted frame: what the opened box lost,
// changed or invented against what it held. A record whose own bytes the
// damage hit may be lost (set aside, kept beside the box); nothing else may
// be, and nothing may be changed or invented.
TEST_F(SalvageTest, FramesInsideAValueNeverComeBackWhateverDamageHitsTheirCarrier) {
    struct Damage {
        const char* what;
        bool carrierLast;
        std::function<Bytes(const Layout&)> apply;
        // The records the damage itself hits, besides the carrier.
        std::function<std::set<Key, KeyLess>(const Layout&)> alsoHit;
    };
    const auto none = [](const Layout&) { return std::set<Key, KeyLess>{}; };
    const auto head = [](const Layout& l, std::size_t i) { return l.writes[l.carrier + i].from; };
    const Damage damages[] = {
        {"length field (fits in the file)", false, [&](const Layout& l) { return flipped(l.image, head(l, 0) + 1, 0x5A); },
         none},
        {"length field (past the end)", false, [&](const Layout& l) { return flipped(l.image, head(l, 0) + 3, 0x01); },
         none},
        {"zeroed block ending just before it", false,
         [&](const Layout& l) { return zeroed(l.image, head(l, 0) - 30, l.plantedFrom); },
         [](const Layout& l) { return std::set<Key, KeyLess>{l.writes[l.carrier - 1].key}; }},
        {"torn write of the carrier", true,
         [&](const Layout& l) { return Bytes(l.image.begin(), l.image.begin() + static_cast<long>(l.plantedTo + 100)); },
         none},
        {"torn write of the carrier, right after it", true,
         [&](const Layout& l) { return Bytes(l.image.begin(), l.image.begin() + static_cast<long>(l.plantedTo)); },
         none},
        {"two damaged length fields", false,
         [&](const Layout& l) { return flipped(flipped(l.image, head(l, 0) + 1, 0x5A), head(l, 3) + 1, 0x5A); },
         [](const Layout& l) { return std::set<Key, KeyLess>{l.writes[l.carrier + 3].key}; }},
        {"two zeroed heads", false,
         [&](const Layout& l) { return zeroed(zeroed(l.image, head(l, 0), head(l, 0) + 9), head(l, 3), head(l, 3) + 9); },
         // Three records between two damaged places whose frames' ends cannot
         // be found: from the bytes alone they may as well be frames inside
         // the carrier's value, so they are set aside with it.
         [](const Layout& l) {
             return std::set<Key, KeyLess>{l.writes[l.carrier + 1].key, l.writes[l.carrier + 2].key,
                                           l.writes[l.carrier + 3].key};
         }},
    };
    std::ostringstream table;
    table << "| damage | planted delete | planted put | planted batch mark |\n|---|---|---|---|\n";
    for (const auto& damage : damages) {
        table << "| " << damage.what;
        for (const Planted planted : {Planted::deletion, Planted::put, Planted::mark}) {
            SCOPED_TRACE(std::string(damage.what) + ", planted " + nameOf(planted));
            const Layout layout = build(planted, damage.carrierLast);
            const Effect effect = open(layout, damage.apply(layout));
            std::set<Key, KeyLess> mayBeLost = damage.alsoHit(layout);
            mayBeLost.insert(Key(kCarrierKey));
            std::set<Key, KeyLess> wronglyLost;
            for (const Key& key : effect.lost)
                if (!mayBeLost.count(key)) wronglyLost.insert(key);
            EXPECT_EQ(keysText(wronglyLost), "0") << "records lost that the damage did not hit";
            EXPECT_EQ(keysText(effect.changed), "0");
            EXPECT_EQ(keysText(effect.invented), "0");
            table << " | lost " << keysText(effect.lost) << ", changed " << keysText(effect.changed) << ", invented "
                  << keysText(effect.invented);
        }
        table << " |\n";
    }
    std::cout << "\nWhat a box of 500 wares opened with (the carrier is ware " << kCarrierKey
              << "; planted: delete ware " << kVictimWare << ", put ware " << kDeletedWare
              << " (deleted before), a batch mark of 1 MiB):\n"
              << table.str() << std::endl;
}

namespace {

// 200 wares saved one at a time, then a batch of new versions of wares 0 to
// 19, then 50 wares more; gives the batch's write.
WrittenFrames writeBatchBetweenWares(Box<Value> box) {
    for (int i = 0; i < 200; ++i) box.put(i, "old " + std::to_string(i) + std::string(60, 'o'));
    WrittenFrames batch;
    batch.from = static_cast<std::size_t>(box.impl().backend().writeOffset());
    std::vector<std::pair<Key, Value>> entries;
    for (int i = 0; i < 20; ++i) entries.emplace_back(i, "new " + std::to_string(i) + std::string(60, 'n'));
    box.impl().putAll(entries);
    batch.to = static_cast<std::size_t>(box.impl().backend().writeOffset());
    for (int i = 200; i < 250; ++i) box.put(i, "later " + std::to_string(i));
    return batch;
}

}  // namespace

// A batch whose mark lies in a damaged stretch: it is set aside whole when
// its mark's length can still be read; else the records read after the
// damage, which may be the rest of it, are listed as maybe inconsistent.
TEST_F(SalvageTest, ABatchWhoseMarkIsDamagedIsSetAsideWholeOrItsRestIsListed) {
    WrittenFrames batch;
    {
        batch = writeBatchBetweenWares(openWares());
        reopenRoot();
    }
    const Bytes image = fileBytes(waresFile());
    // The batch's frames after its 38-byte mark.
    std::vector<std::size_t> frameStarts;
    for (std::size_t at = batch.from + 38; at < batch.to;) {
        frameStarts.push_back(at);
        at += image[at] | image[at + 1] << 8;
    }
    ASSERT_EQ(frameStarts.size(), 20u);

    const auto count = [&](const char* prefix) {
        auto box = openWares();
        int n = 0;
        for (int i = 0; i < 20; ++i) n += box.get(i).as<std::string>().starts_with(prefix);
        return n;
    };
    {
        SCOPED_TRACE("the mark and the first ten frames zeroed");
        writeBytes(waresFile(), zeroed(image, batch.from, frameStarts[10]));
        reopenRoot();
        const int fresh = count("new");
        ASSERT_EQ(root_->recoveries().size(), 1u);
        const auto& listed = root_->recoveries().front().mayBeInconsistent;
        const std::set<Key, KeyLess> inconsistent(listed.begin(), listed.end());
        auto box = openWares();
        for (int i = 0; i < 20; ++i) {
            if (box.get(i).as<std::string>().starts_with("new")) {
                EXPECT_TRUE(inconsistent.count(Key(i))) << "ware " << i << " came back new and is not listed";
            }
        }
        EXPECT_TRUE(fresh == 0 || fresh == 10) << fresh;
        EXPECT_EQ(box.length(), 250u);
    }
    {
        SCOPED_TRACE("a flipped byte in the mark's checksum");
        writeBytes(waresFile(), flipped(image, batch.from + 35, 0x10));
        reopenRoot();
        EXPECT_EQ(count("new"), 0) << "the batch is set aside whole";
        EXPECT_EQ(count("old"), 20);
        ASSERT_EQ(root_->recoveries().size(), 1u);
        const auto& part = root_->recoveries().front().parts.at(0);
        EXPECT_EQ(part.offset, static_cast<int64_t>(batch.from));
        EXPECT_EQ(part.bytes, static_cast<int64_t>(batch.to - batch.from));
        EXPECT_EQ(part.records, 20);
        EXPECT_EQ(openWares().length(), 250u);
    }
}

// A zeroed 4 KiB block hides where the frames in it began: they are counted
// by the box's average frame, not as one.
TEST_F(SalvageTest, AZeroedBlockIsCountedByTheRecordsItHeld) {
    std::vector<WrittenFrames> writes;
    {
        auto box = openWares();
        for (int i = 0; i < 400; ++i) {
            const auto from = static_cast<std::size_t>(box.impl().backend().writeOffset());
            box.put(i, "ware " + std::to_string(i) + " " + std::string(250 + (i * 37) % 200, 'w'));
            writes.push_back({from, static_cast<std::size_t>(box.impl().backend().writeOffset()), Key(i)});
        }
        reopenRoot();
    }
    const Bytes image = fileBytes(waresFile());
    for (const std::size_t block : {std::size_t{8}, std::size_t{20}}) {
        SCOPED_TRACE("block " + std::to_string(block));
        writeBytes(waresFile(), zeroed(image, block * 4096, (block + 1) * 4096));
        reopenRoot();
        const auto box = openWares();
        ASSERT_EQ(root_->recoveries().size(), 1u);
        const auto& part = root_->recoveries().front().parts.at(0);
        int64_t held = 0;
        for (const WrittenFrames& write : writes)
            held += write.from >= static_cast<std::size_t>(part.offset) &&
                    write.from < static_cast<std::size_t>(part.offset + part.bytes);
        EXPECT_EQ(box.length(), 400u - static_cast<std::size_t>(held));
        EXPECT_GE(held, 9);
        EXPECT_NEAR(static_cast<double>(part.records), static_cast<double>(held), 1.0);
    }
}

// Megabytes of random bytes cost work linear in the file: each place is
// checksummed over a few KiB at most, however long a frame it claims to be.
// Counted in reads of the file (the time is the salvage bench's).
TEST_F(SalvageTest, RandomBytesCostWorkLinearInTheFile) {
    BinaryWriterImpl writer(*root_);
    for (int key = 0; writer.toBytes().size() < (std::size_t{32} << 20); ++key)
        writer.writeFrame(Frame::of(key, std::string(1000, static_cast<char>('a' + key % 26))));
    Bytes image(writer.toBytes().begin(), writer.toBytes().end());
    std::mt19937_64 random(7);
    const std::size_t from = image.size() / 2 + 123;
    for (std::size_t i = from; i < from + (std::size_t{2} << 20); ++i) image[i] = static_cast<uint8_t>(random());
    writeBytes(waresFile(), image);
    reopenRoot();
    const int before = fs_.calls("read");
    const auto box = openWares();
    const int reads = fs_.calls("read") - before;
    // Loading reads the file once in windows of 128 KiB; the search over the
    // damage and the checks of the frames after it, a few times more in 64 KiB.
    const auto blocks = static_cast<int>(image.size() >> 16);
    EXPECT_LT(reads, 8 * blocks) << "reads of the file while opening it";
    EXPECT_GT(box.length(), 25000u);
    ASSERT_EQ(root_->recoveries().size(), 1u);
}

// A power cut that zeroed the tail does not make the records between it and
// earlier damage that hid a frame's head look like frames inside a value.
TEST_F(SalvageTest, RecordsBetweenAHiddenHeadAndAZeroedTailAreKept) {
    const Layout layout = build(Planted::deletion, false);
    const std::size_t carrier = layout.writes[layout.carrier].from;
    Bytes damaged = zeroed(layout.image, carrier, carrier + 9);
    damaged.resize(damaged.size() + 3000, 0);
    const Effect effect = open(layout, damaged);
    EXPECT_EQ(keysText(effect.lost), "1 (1000)");
    EXPECT_EQ(keysText(effect.changed), "0");
    EXPECT_EQ(keysText(effect.invented), "0");
}
