#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "diagnostic_log.h"
#include "dorv/dorv_error.h"
#include "random_ops.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

class CompactionTest : public StoreTest {
protected:
    Box<Value> openPlain(const std::string& name = "items") { return root_->openBox<Value>(name, dir_); }
    std::string compactionFile(const std::string& name = "items") const { return dir_ + "/" + name + ".dorvc"; }
    int64_t fileSize(const std::string& name = "items") const {
        return static_cast<int64_t>(std::filesystem::file_size(boxFile(name)));
    }

    // What the box file holds once compacted: one frame per live key.
    static int64_t liveBytes(Box<Value>& box) {
        int64_t sum = 0;
        for (const Frame& frame : box.impl().keystore().frames()) sum += frame.length;
        return sum;
    }

    DiagnosticLog log_;
};

struct TriggerCase {
    int live;
    int stale;
    bool compacts;
};

TEST_F(CompactionTest, WriteCompactsOnlyPast60StaleFramesAndPast15PercentOfTheLiveOnes) {
    const std::vector<TriggerCase> cases{
        {406, 61, true},   // 61 / 406 is just over 15 percent
        {407, 61, false},  // 61 / 407 is just under
        {1, 60, false},
        {0, 60, false},
        {0, 61, true},     // nothing live is left: the file ends up empty
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TriggerCase& c = cases[i];
        SCOPED_TRACE("live " + std::to_string(c.live) + ", stale " + std::to_string(c.stale));
        const std::string name = "trigger" + std::to_string(i);
        auto box = openPlain(name);
        for (int k = 0; k < c.live; ++k) box.put("live" + std::to_string(k), "value");
        const int renames = fs_.calls("renameOver");
        // Each fresh key put and deleted again leaves one stale frame; the
        // last write of the case is the delete that brings the count to `stale`.
        for (int k = 0; k < c.stale; ++k) {
            box.put("gone" + std::to_string(k), "value");
            box.remove("gone" + std::to_string(k));
        }
        finishBackgroundWork();
        EXPECT_EQ(fs_.calls("renameOver") - renames, c.compacts ? 1 : 0);
        EXPECT_EQ(box.impl().keystore().deletedEntries(), c.compacts ? 0 : c.stale);
        if (c.compacts) {
            EXPECT_EQ(fileSize(name), liveBytes(box));
        }
        EXPECT_EQ(box.impl().backend().writeOffset(), fileSize(name));
        EXPECT_EQ(box.length(), static_cast<std::size_t>(c.live));
    }
}

TEST_F(CompactionTest, KeepsTheLiveFramesByteForByteInFileOrder) {
    auto box = openPlain();
    box.put("a", "first a");
    const auto afterFirstA = fileBytes(boxFile());
    box.put("b", "b");
    const auto afterB = fileBytes(boxFile());
    box.put("a", "second a");
    const auto before = fileBytes(boxFile());
    const std::vector<uint8_t> frameB(before.begin() + afterFirstA.size(), before.begin() + afterB.size());
    const std::vector<uint8_t> secondA(before.begin() + afterB.size(), before.end());

    box.compact();

    std::vector<uint8_t> expected = frameB;
    expected.insert(expected.end(), secondA.begin(), secondA.end());
    EXPECT_EQ(fileBytes(boxFile()), expected);
    EXPECT_EQ(box.impl().backend().writeOffset(), static_cast<int64_t>(expected.size()));
    EXPECT_FALSE(std::filesystem::exists(compactionFile()));

    box.put("c", "after");
    reopenRoot();
    EXPECT_EQ(contentsOf(openPlain()), (Contents{{"a", "second a"}, {"b", "b"}, {"c", "after"}}));
}

TEST_F(CompactionTest, FileShorterThanItsFramesFailsAndIsLeftAsItWas) {
    auto box = openPlain();
    box.put("a", "1");
    box.put("b", "2");
    box.put("a", "3");
    // The last live frame now runs one byte past the end of the file.
    std::filesystem::resize_file(boxFile(), std::filesystem::file_size(boxFile()) - 1);
    const auto cut = fileBytes(boxFile());

    EXPECT_THAT([&] { box.compact(); },
                testing::ThrowsMessage<DorvError>(testing::Eq("DorvError: Could not compact box: Unexpected EOF.")));
    EXPECT_EQ(fileBytes(boxFile()), cut);
    EXPECT_FALSE(std::filesystem::exists(compactionFile()));
    EXPECT_NO_THROW(box.put("c", "4"));
    EXPECT_EQ(box.get("c"), Value("4"));
}

// The copy learns from the file which frames are live, so a frame damaged
// behind the box's back must fail it, not be misread into the new file.
TEST_F(CompactionTest, DamagedFrameBeforeTheSnapshotFailsAndIsLeftAsItWas) {
    struct Damage {
        const char* what;
        std::size_t at;  // from the start of the second frame
        uint8_t value;
    };
    const Damage cases[] = {{"a byte of its value", 10, 'X'}, {"its length", 0, 3}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string name = "damaged" + std::to_string(i);
        auto box = openPlain(name);
        box.put("a", "1");
        const auto second = static_cast<std::size_t>(fileSize(name));
        box.put("b", "2");
        box.put("a", "3");
        {
            std::fstream file(boxFile(name), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(second + cases[i].at));
            file.put(static_cast<char>(cases[i].value));
        }
        const auto bytes = fileBytes(boxFile(name));

        EXPECT_THAT([&] { box.compact(); },
                    testing::ThrowsMessage<DorvError>(testing::Eq("DorvError: Could not compact box: the frame at " +
                                                                  std::to_string(second) + " is damaged.")));
        EXPECT_EQ(fileBytes(boxFile(name)), bytes);
        EXPECT_FALSE(std::filesystem::exists(compactionFile(name)));
        EXPECT_NO_THROW(box.put("c", "4"));
        EXPECT_EQ(box.get("c"), Value("4"));
    }
}

TEST_F(CompactionTest, NothingStaleLeavesTheFileAlone) {
    auto box = openPlain();
    box.put("a", "1");
    box.put("b", "2");
    const auto before = fileBytes(boxFile());
    const int opens = fs_.calls("open");
    box.compact();
    EXPECT_EQ(fs_.calls("open"), opens);
    EXPECT_EQ(fileBytes(boxFile()), before);
}

// Each compaction copies from the offsets the one before gave out, and some
// frames and gaps are larger than the copy buffer.
TEST_F(CompactionTest, RepeatedCompactionsWithoutReopeningKeepEveryRecord) {
    const uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomOps ops(seed, 40, 150000);
    Contents expected;
    auto box = openPlain();
    const int renames = fs_.calls("renameOver");
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 150; ++i) {
            const Op op = ops.next();
            op.applyTo(box);
            op.applyTo(expected);
        }
        box.compact();
        EXPECT_EQ(fileSize(), liveBytes(box));
    }
    EXPECT_GT(fs_.calls("renameOver") - renames, 3);  // writes compacted the box too
    EXPECT_EQ(contentsOf(box), expected);
    reopenRoot();
    EXPECT_EQ(contentsOf(openPlain()), expected);
    EXPECT_FALSE(log_.contains("Recovering corrupted box."));
}

// The copy takes in the writes made while it ran, so that the switch, on
// the owning thread, appends only those made after it ended.
TEST_F(CompactionTest, CopyFollowsTheWritesMadeWhileItRunsAndTheSwitchAppendsTheRest) {
    auto box = openPlain();
    Contents expected;
    const auto put = [&](const Key& key, const std::string& value) {
        box.put(key, value);
        expected[key] = value;
    };
    for (int k = 0; k < 71; ++k) put(k % 10, "v" + std::to_string(k));
    ASSERT_TRUE(box.impl().backend().compactionRunning());
    const int64_t snapshotEnd = box.impl().backend().writeOffset();
    const int64_t liveAtSnapshot = liveBytes(box);
    put(100, std::string(70000, 'x'));  // more than the copy's buffer
    box.remove(3);
    expected.erase(3);
    const int64_t written = box.impl().backend().writeOffset() - snapshotEnd;

    runner_->runAll();
    // The live frames of the snapshot, then every byte written since, deletions included.
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(compactionFile())), liveAtSnapshot + written);
    const int reads = fs_.calls("read");
    put(101, "after the copy");
    turn();
    EXPECT_FALSE(box.impl().backend().compactionRunning());
    EXPECT_EQ(fs_.calls("read") - reads, 1);  // the last put's frame alone
    EXPECT_EQ(fileSize(), liveAtSnapshot + written + box.impl().keystore().frame(101)->length);
    EXPECT_EQ(contentsOf(box), expected);
    reopenRoot();
    EXPECT_EQ(contentsOf(openPlain()), expected);
}

// On a thread of its own the copy keeps taking in the writes until the
// switch comes, however long that takes: the switch then reads nothing of
// the old file on the owning thread.
TEST_F(CompactionTest, OnAWorkerThreadTheCopyKeepsUpWithTheWritesUntilTheSwitch) {
    DorvImpl root;
    auto executor = std::make_shared<ManualExecutor>();
    root.init(executor, &fs_, std::make_shared<ThreadRunner>());
    auto box = root.openBox<Value>("following", dir_);
    for (int k = 0; k < 71; ++k) box.put(k % 10, "v" + std::to_string(k));
    ASSERT_TRUE(box.impl().backend().compactionRunning());
    const int64_t snapshotEnd = box.impl().backend().writeOffset();
    int64_t liveAtSnapshot = 0;
    for (const Frame& frame : box.impl().keystore().frames()) liveAtSnapshot += frame.length;
    const auto copied = [&] {
        std::error_code missing;
        return static_cast<int64_t>(std::filesystem::file_size(compactionFile("following"), missing));
    };
    int64_t expected = 0;
    for (int round = 0; round < 3; ++round) {
        // Pauses longer than the copy's own between the writes.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        box.put(100 + round, std::string(1000, 'w'));
        expected = liveAtSnapshot + box.impl().backend().writeOffset() - snapshotEnd;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (copied() != expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(copied(), expected) << "round " << round;
    }
    const int reads = fs_.calls("read");
    executor->runAll();
    EXPECT_FALSE(box.impl().backend().compactionRunning());
    EXPECT_EQ(fs_.calls("read"), reads);
    EXPECT_EQ(fileSize("following"), expected);
    EXPECT_EQ(box.impl().backend().writeOffset(), expected);
    box.impl().close();
    DorvImpl again;
    again.init(executor, &FileSystem::native());
    auto reopened = again.openBox<Value>("following", dir_);
    EXPECT_EQ(reopened.length(), 13u);
    EXPECT_EQ(reopened.get(102), Value(std::string(1000, 'w')));
}

// A failed write whose bytes could not be cut off the file must never end
// up inside it, where a reopen would stop reading: the next write cuts it
// first (or fails), and a compaction copies only the frames before it.
TEST_F(CompactionTest, FailedWriteThatCouldNotBeCutOffNeverStaysInsideTheFile) {
    for (const bool cutFailsAgain : {false, true}) {
        SCOPED_TRACE(cutFailsAgain ? "the cut fails again, then the box compacts" : "the next write cuts it");
        const std::string name = cutFailsAgain ? "uncut" : "cut";
        auto box = openPlain(name);
        Contents expected;
        for (int k = 0; k < 500; ++k) box.put(k, "first");
        // Stale frames, too few to start a compaction by themselves.
        for (int k = 0; k < 500; ++k) expected[k] = k < 61 ? "second" : "first";
        for (int k = 0; k < 61; ++k) box.put(k, "second");
        ASSERT_FALSE(box.impl().backend().compactionRunning());
        const int64_t good = box.impl().backend().writeOffset();
        fs_.failOn("writeAll", 1, 5);
        fs_.failOn("truncate", 1);
        EXPECT_THROW(box.put("failed", "x"), FileError);
        EXPECT_EQ(fileSize(name), good + 5);
        if (cutFailsAgain) {
            fs_.failOn("truncate", 1);
            EXPECT_THROW(box.put("refused", "x"), FileError);
            EXPECT_EQ(fileSize(name), good + 5);
            box.compact();
            EXPECT_EQ(fileSize(name), liveBytes(box));
        }
        box.put("next", "y");
        expected["next"] = "y";
        EXPECT_EQ(fileSize(name), box.impl().backend().writeOffset());
        turn();
        EXPECT_EQ(contentsOf(box), expected);
        log_.clear();
        reopenRoot();
        EXPECT_EQ(contentsOf(openPlain(name)), expected);
        EXPECT_FALSE(log_.contains("Recovering corrupted box."));
    }
}

enum class Target { Copy, Box, Dir };
enum class Phase { Copy, Switch };

struct Interruption {
    Phase phase;
    const char* operation;
    int nth;  // counted among the phase's own calls of the operation
    Target target;
    bool afterRename;
    std::optional<std::size_t> tornBytes = std::nullopt;
    // A handle of the replaced file, closed on the flushing thread: its
    // failure is only reported, the compaction has switched.
    bool replacedHandle = false;
};

std::string describe(const Interruption& c) {
    return std::string(c.phase == Phase::Copy ? "copy: " : "switch: ") + c.operation + " #" +
           std::to_string(c.nth) + (c.tornBytes ? " torn" : "");
}

// The write that starts a compaction returns normally, and so do the writes
// made while it copies and before it switches, whichever step fails; the box
// then holds, writes and reopens with every committed record.
TEST_F(CompactionTest, InterruptedCompactionLosesNothing) {
    const std::vector<Interruption> cases{
        {Phase::Copy, "open", 1, Target::Box, false},  // reading the old file
        {Phase::Copy, "open", 2, Target::Copy, false},
        {Phase::Copy, "read", 1, Target::Box, false},
        {Phase::Copy, "writeAll", 1, Target::Copy, false},
        {Phase::Copy, "writeAll", 1, Target::Copy, false, 10},
        {Phase::Copy, "read", 3, Target::Box, false},  // following the writes made meanwhile
        {Phase::Copy, "writeAll", 2, Target::Copy, false, 3},
        {Phase::Copy, "flushToDisk", 1, Target::Copy, false},
        {Phase::Copy, "flushToDisk", 2, Target::Copy, false},
        {Phase::Copy, "close", 1, Target::Copy, false},
        {Phase::Switch, "open", 1, Target::Copy, false},  // appending the frames written meanwhile
        {Phase::Switch, "read", 1, Target::Box, false},
        {Phase::Switch, "writeAll", 1, Target::Copy, false, 5},
        {Phase::Switch, "flushToDisk", 1, Target::Copy, false},
        {Phase::Switch, "close", 1, Target::Copy, false},
        {Phase::Switch, "renameOver", 1, Target::Copy, false},
        {Phase::Switch, "close", 2, Target::Box, true, std::nullopt, true},  // the old read handle
        {Phase::Switch, "close", 3, Target::Box, true, std::nullopt, true},  // the old write handle
        {Phase::Switch, "syncDir", 1, Target::Dir, true},
        {Phase::Switch, "open", 2, Target::Box, true},  // reopening for reads
        {Phase::Switch, "open", 3, Target::Box, true},  // reopening for appends
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Interruption& c = cases[i];
        SCOPED_TRACE(describe(c));
        const std::string name = "interrupted" + std::to_string(i);
        auto box = openPlain(name);
        Contents expected;
        const auto put = [&](const Key& key, const std::string& value) {
            box.put(key, value);
            expected[key] = value;
        };
        for (int k = 0; k < 10; ++k) put(k, "first");
        for (int k = 0; k < 60; ++k) put(k % 10, "stale " + std::to_string(k));
        turn();

        const auto failDuring = [&](Phase phase) {
            if (c.phase == phase) fs_.failOn(c.operation, c.nth, c.tornBytes);
        };
        log_.clear();
        EXPECT_NO_THROW(put(0, "starts the compaction"));
        EXPECT_NO_THROW(put(200, "written while it copies"));
        turn();
        failDuring(Phase::Copy);
        runner_->runAll();
        EXPECT_NO_THROW(put(201, "written before the switch"));
        failDuring(Phase::Switch);
        turn();
        fs_.clearFaults();  // a fault that missed its call must not strike later

        const std::string path = c.target == Target::Copy ? compactionFile(name)
                                 : c.target == Target::Box ? boxFile(name)
                                                           : dir_;
        const std::string reporter = c.replacedHandle ? "Could not close the replaced file \"" + boxFile(name) + "\": "
                                                      : "Could not compact box \"" + name + "\": ";
        EXPECT_TRUE(log_.contains(reporter + c.operation + " '" + path + "': injected fault"))
            << testing::PrintToString(log_.messages());
        EXPECT_FALSE(std::filesystem::exists(compactionFile(name)));
        EXPECT_EQ(fileSize(name) == liveBytes(box), c.afterRename);
        EXPECT_EQ(contentsOf(box), expected);

        put(101, "before reopening");
        reopenRoot();
        box = openPlain(name);
        EXPECT_EQ(contentsOf(box), expected);
        put(102, "after reopening");
        reopenRoot();
        box = openPlain(name);
        EXPECT_EQ(contentsOf(box), expected);
    }
}

// Clearing the box while its compaction copies throws the copy away (it
// holds frames of the file as it was); closing it waits for the copy and
// removes it. Neither loses a record nor leaves a compaction file behind.
TEST_F(CompactionTest, ClearingOrClosingDuringTheCopyAbandonsIt) {
    for (const bool clearing : {true, false}) {
        SCOPED_TRACE(clearing ? "clear" : "close");
        const std::string name = clearing ? "cleared" : "closed";
        auto box = openPlain(name);
        Contents expected;
        for (int k = 0; k < 80; ++k) {
            box.put(k % 10, "v" + std::to_string(k));
            expected[k % 10] = "v" + std::to_string(k);
        }
        ASSERT_TRUE(box.impl().backend().compactionRunning());
        const int renames = fs_.calls("renameOver");
        if (clearing) {
            box.clear();
            expected.clear();
            box.put(7, "after the clear");
            expected[7] = "after the clear";
            finishBackgroundWork();
            EXPECT_FALSE(box.impl().backend().compactionRunning());
        }
        reopenRoot();
        finishBackgroundWork();
        EXPECT_EQ(fs_.calls("renameOver"), renames);
        EXPECT_FALSE(std::filesystem::exists(compactionFile(name)));
        EXPECT_EQ(contentsOf(openPlain(name)), expected);
    }
}

// The real worker thread, as the application runs it: writes go on while
// it copies, and the switch comes in a later turn.
TEST_F(CompactionTest, WorkerThreadCompactsWhileWritesGoOn) {
    DorvImpl root;
    auto executor = std::make_shared<ManualExecutor>();
    root.init(executor, &FileSystem::native());
    auto box = root.openBox<Value>("threaded", dir_);
    Contents expected;
    int64_t compactions = 0;
    for (int i = 0; i < 5000; ++i) {
        const Key key = static_cast<int64_t>(i % 500);
        box.put(key, std::string(100, static_cast<char>('a' + i % 26)) + std::to_string(i));
        expected[key] = box.get(key).as<std::string>();
        const bool running = box.impl().backend().compactionRunning();
        if (i % 100 == 0) {
            // The window's loop goes on turning while it idles: here until
            // the copy under way has switched, or for a while.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            executor->runAll();
            while (box.impl().backend().compactionRunning() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                executor->runAll();
            }
        }
        compactions += running && !box.impl().backend().compactionRunning();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (box.impl().backend().compactionRunning() && std::chrono::steady_clock::now() < deadline) {
        executor->runAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    executor->runAll();
    EXPECT_GT(compactions, 5);
    EXPECT_EQ(contentsOf(box), expected);
    EXPECT_LT(fileSize("threaded"), 4 * liveBytes(box));
    box.impl().close();
    DorvImpl again;
    again.init(executor, &FileSystem::native());
    EXPECT_EQ(contentsOf(again.openBox<Value>("threaded", dir_)), expected);
    EXPECT_FALSE(log_.contains("Recovering corrupted box."));
}

}  // namespace
