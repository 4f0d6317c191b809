#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <thread>

#include "diagnostic_log.h"
#include "disk_model.h"
#include "journal_damage.h"
#include "dorv/commit.h"
#include "random_ops.h"
#include "store_fixture.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace dorv;
using namespace dorv::test;

namespace {

class CrashTest : public StoreTest {};

// A dedicated run sets a larger count than the quick default, for example
// DORV_KILL_RUNS=1000 or DORV_POWER_TRIALS=10000.
int countFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

#ifndef _WIN32

constexpr int kCrashKeys = 120;

// The child's whole life: opens the box afresh, as a new process of the
// application would, and writes until it is killed, sending the index of
// every operation that returned. Never returns into the test runner.
[[noreturn]] void writeUntilKilled(const std::string& dir, uint64_t seed, int ackFd) {
    try {
        setDiagnosticSink([](const std::string&) {});
        auto executor = std::make_shared<ManualExecutor>();
        DorvImpl root;
        root.init(executor, &FileSystem::native());
        auto box = root.openBox<Value>("crash", dir);
        RandomOps ops(seed, kCrashKeys);
        for (uint32_t i = 0;; ++i) {
            ops.next().applyTo(box);
            if (::write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(2);
            if (i % 8 == 7) executor->runAll();  // an event-loop turn ends: its writes are flushed
        }
    } catch (...) {
    }
    ::_exit(3);
}

// A writer in a child process, reporting on a pipe whose reading end the
// parent keeps; a pid below 0 when it could not be started.
struct Writer {
    pid_t pid = -1;
    int reports = -1;
};

Writer startWriter(const std::function<void(int reports)>& write) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        write(fds[1]);
        ::_exit(3);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Reads one whole message a writer sent; false once the pipe closed.
template <class Message>
bool readWhole(int fd, Message& message) {
    auto* into = reinterpret_cast<uint8_t*>(&message);
    std::size_t got = 0;
    while (got < sizeof message) {
        const ssize_t n = ::read(fd, into + got, sizeof message - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}


// Each run starts a writer on the box the previous run left behind, so the
// box is also reopened after kills that hit a compaction or a half-written frame.
TEST_F(CrashTest, EveryAcknowledgedWriteSurvivesAKilledProcess) {
    DiagnosticLog log;
    const uint64_t baseSeed = std::random_device{}();
    std::mt19937_64 rng(baseSeed);
    Contents survived;
    int killedMidCompaction = 0;
    const int runs = countFromEnvironment("DORV_KILL_RUNS", 20);
    for (int run = 0; run < runs; ++run) {
        const uint64_t seed = rng();
        SCOPED_TRACE("base seed " + std::to_string(baseSeed) + ", run " + std::to_string(run));
        const Writer writer = startWriter([&](int reports) { writeUntilKilled(dir_, seed, reports); });
        ASSERT_GE(writer.pid, 0);

        // Kill a random while after a random number of acknowledgements.
        const int64_t killAfter = static_cast<int64_t>(rng() % 600);
        int64_t lastAck = -1;
        uint32_t ack = 0;
        while (lastAck < killAfter && readWhole(writer.reports, ack)) lastAck = ack;
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 2000);
        while (std::chrono::steady_clock::now() < until) {
        }
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        while (readWhole(writer.reports, ack)) lastAck = ack;
        ::close(writer.reports);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
        if (std::filesystem::exists(dir_ + "/crash.dorvc")) ++killedMidCompaction;

        Contents acknowledged = survived;
        RandomOps replay(seed, kCrashKeys);
        for (int64_t i = 0; i <= lastAck; ++i) replay.next().applyTo(acknowledged);
        Contents withUnacknowledged = acknowledged;
        replay.next().applyTo(withUnacknowledged);

        Box<Value> box;
        ASSERT_NO_THROW(box = root_->openBox<Value>("crash", dir_));
        survived = contentsOf(box);
        ASSERT_TRUE(survived == acknowledged || survived == withUnacknowledged)
            << "after " << lastAck + 1 << " acknowledged operations";
        reopenRoot();  // lets go of the box for the next writer
    }
    std::cout << runs << " kills: " << killedMidCompaction << " during a compaction, "
              << log.count("Recovering corrupted box.") << " damaged tails recovered\n";
}

// The writer of the mixed kill test tells its parent of each step it
// finished, of each step after which it flushed both boxes, and of every
// file call the disk model follows, so that the parent knows the syncs made.
struct Message {
    enum Kind : uint32_t { done, synced, disk };
    Kind kind = done;
    uint32_t step = 0;
    DiskEvent event;
};

constexpr int kMixedKeys = 150;

void apply(const Step& step, Box<Value>& first, Box<Value>& second) {
    if (step.kind == Step::commit) {
        std::vector<BoxWrites> writes(2);
        writes[0].box = &first.impl();
        writes[1].box = &second.impl();
        for (std::size_t i = 0; i < 2; ++i)
            for (const auto& op : i == 0 ? step.first : step.second) {
                if (op.value) writes[i].puts.emplace_back(op.key, *op.value);
                else writes[i].deletes.push_back(op.key);
            }
        return commitAcross(std::move(writes));
    }
    for (const auto& [ops, box] : {std::make_pair(&step.first, &first), std::make_pair(&step.second, &second)}) {
        if (ops->size() == 1) ops->front().applyTo(*box);
        if (ops->size() < 2) continue;
        std::vector<std::pair<Key, Value>> entries;
        for (const auto& op : *ops) entries.emplace_back(op.key, *op.value);
        box->impl().putAll(entries);
    }
}

// `slowCommits`: each file call of a commit takes a while, so that kills
// fall inside commits far more often.
[[noreturn]] void writeStepsUntilKilled(const std::string& dir, uint64_t seed, int reportFd, bool slowCommits) {
    try {
        setDiagnosticSink([](const std::string&) {});
        const auto send = [&](const Message& message) {
            if (::write(reportFd, &message, sizeof message) != static_cast<ssize_t>(sizeof message)) ::_exit(2);
        };
        FaultFileSystem fs(FileSystem::native());
        DiskModel disk(dir, DiskModel::Bytes::lengthsOnly);
        disk.tap([&](const DiskEvent& event) { send({Message::disk, 0, event}); });
        fs.track(&disk);
        bool inCommit = false;
        fs.observe([&](const std::string&, const std::string&) {
            if (slowCommits && inCommit) std::this_thread::sleep_for(std::chrono::microseconds(300));
        });
        auto executor = std::make_shared<ManualExecutor>();
        DorvImpl root;
        root.init(executor, &fs);
        auto first = root.openBox<Value>("first", dir);
        auto second = root.openBox<Value>("second", dir);
        RandomSteps steps(seed, kMixedKeys);
        for (uint32_t i = 0;; ++i) {
            const Step step = steps.next();
            inCommit = step.kind == Step::commit;
            apply(step, first, second);
            inCommit = false;
            send({Message::done, i, {}});
            if (i % 8 != 7 && step.kind != Step::commit) continue;
            executor->runAll();  // an event-loop turn ends: compactions switch
            first.impl().backend().flushToDisk();
            second.impl().backend().flushToDisk();
            send({Message::synced, i, {}});
        }
    } catch (...) {
    }
    ::_exit(3);
}

// A writer process puts single records, batches (some of 100 KB) and
// commits across two boxes, and reports each step it finished; it is killed
// at a random moment, and one time in three the power is cut as well,
// leaving what the syncs it made tell (see DiskModel). With `withDamagedJournal`,
// a journal left behind is then damaged as a disk or a copy can. Each
// reopened box then holds every step acknowledged before the last sync of
// both boxes (every step at all when only killed), and no batch or commit
// in part: each box stands as after some step, and both boxes agree on
// every commit. The journal is never refused nor missed unless damaged.
void runKilledWriters(const std::string& testDir, int runs, bool withDamagedJournal) {
    DiagnosticLog log;
    const uint64_t baseSeed = std::random_device{}();
    std::mt19937_64 rng(baseSeed);
    // Kills need no disk: in memory the writers' syncs cost nothing.
    const std::string dir = std::filesystem::is_directory("/dev/shm")
                                ? "/dev/shm/dorv-kill-" + std::to_string(baseSeed)
                                : testDir + "/kill";
    std::filesystem::create_directories(dir);
    const struct Cleanup {
        std::string dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{dir};
    std::unique_ptr<DorvImpl> root;
    const auto restart = [&] {
        root.reset();
        root = std::make_unique<DorvImpl>();
        root->init(std::make_shared<ManualExecutor>(), &FileSystem::native(), std::make_shared<ManualRunner>());
    };
    Contents first, second;
    int powerCuts = 0, cutsUntold = 0, inFlightKept = 0, inFlightAbsent = 0, damaged = 0, refused = 0,
        foundByShares = 0;
    for (int run = 0; run < runs && !::testing::Test::HasFailure(); ++run) {
        const uint64_t seed = rng();
        SCOPED_TRACE("base seed " + std::to_string(baseSeed) + ", run " + std::to_string(run));
        DiskModel disk(dir, DiskModel::Bytes::lengthsOnly);
        const Writer writer = startWriter([&](int reports) { writeStepsUntilKilled(dir, seed, reports, withDamagedJournal); });
        ASSERT_GE(writer.pid, 0);

        int64_t lastDone = -1, syncedSteps = 0;
        const auto take = [&](const Message& m) {
            if (m.kind == Message::disk) disk.apply(m.event);
            if (m.kind == Message::done) lastDone = std::max<int64_t>(lastDone, m.step);
            if (m.kind == Message::synced) syncedSteps = m.step + 1;
        };
        // With the journal to damage, the kill falls soon after a commit began.
        const auto killNow = [&](const Message& m) {
            return !withDamagedJournal ||
                   (m.kind == Message::disk && m.event.kind == DiskEvent::opened &&
                    std::string(m.event.name) == "commit.dorvj.new");
        };
        const int64_t killAfter = static_cast<int64_t>(rng() % 80);
        Message message{};
        while (readWhole(writer.reports, message)) {
            take(message);
            if (lastDone >= killAfter && killNow(message)) break;
        }
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % (withDamagedJournal ? 8000 : 3000));
        while (std::chrono::steady_clock::now() < until) {
        }
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        while (readWhole(writer.reports, message)) take(message);
        ::close(writer.reports);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        // The boxes after each number of steps, from where the last run left them.
        std::vector<std::pair<Contents, Contents>> after{{first, second}};
        std::vector<Step::Kind> kinds;
        RandomSteps replay(seed, kMixedKeys);
        for (int64_t i = 0; i <= lastDone + 1; ++i) {
            const Step step = replay.next();
            auto next = after.back();
            step.applyTo(next.first, next.second);
            after.push_back(std::move(next));
            kinds.push_back(step.kind);
        }
        // A writer killed between a change of the folder and its report leaves the model behind: no cut then.
        std::optional<Image> cut;
        if (run % 3 == 2) cut = disk.matchesFolder() ? disk.powerCut(rng) : std::nullopt;
        const bool power = cut.has_value();
        if (power) {
            ++powerCuts;
            placeImage(*cut, dir);
        } else if (run % 3 == 2) {
            ++cutsUntold;
        }
        if (withDamagedJournal && std::filesystem::exists(dir + "/commit.dorvj")) {
            ++damaged;
            Image files = imageOf(dir);
            damageJournal(files, kJournalDamages[rng() % std::size(kJournalDamages)], rng);
            placeImage(files, dir);
        }

        restart();
        Box<Value> firstBox, secondBox;
        ASSERT_NO_THROW(firstBox = root->openBox<Value>("first", dir));
        ASSERT_NO_THROW(secondBox = root->openBox<Value>("second", dir));
        first = contentsOf(firstBox);
        second = contentsOf(secondBox);
        refused += static_cast<int>(root->refusedJournals().size());
        for (const auto& commit : root->rolledBackCommits()) foundByShares += commit.withoutJournal;
        if (!withDamagedJournal) {
            EXPECT_TRUE(root->refusedJournals().empty()) << "a journal refused after a kill or a power cut";
            for (const auto& commit : root->rolledBackCommits())
                EXPECT_FALSE(commit.withoutJournal) << "a journal missed after a kill or a power cut";
        }
        const int64_t lowest = power ? syncedSteps : lastDone + 1;
        std::vector<int64_t> asFirst, asSecond;
        for (int64_t n = lowest; n < static_cast<int64_t>(after.size()); ++n) {
            if (after[static_cast<std::size_t>(n)].first == first) asFirst.push_back(n);
            if (after[static_cast<std::size_t>(n)].second == second) asSecond.push_back(n);
        }
        ASSERT_FALSE(asFirst.empty()) << "the first box is not as after any step from " << lowest;
        ASSERT_FALSE(asSecond.empty()) << "the second box is not as after any step from " << lowest;
        const auto agree = [&](int64_t a, int64_t b) {
            for (int64_t s = std::min(a, b); s < std::max(a, b); ++s)
                if (kinds[static_cast<std::size_t>(s)] == Step::commit) return false;
            return true;
        };
        bool consistent = false;
        for (int64_t a : asFirst)
            for (int64_t b : asSecond) consistent = consistent || agree(a, b);
        ASSERT_TRUE(consistent) << "the boxes disagree on a commit";
        const auto& before = after[static_cast<std::size_t>(lastDone + 1)];
        const auto& whole = after.back();
        if (!power && before != whole) {
            if (std::make_pair(first, second) == whole) ++inFlightKept;
            if (std::make_pair(first, second) == before) ++inFlightAbsent;
        }
        restart();  // lets go of the boxes for the next writer
    }
    std::cout << runs << " kills, " << powerCuts << " with a power cut (" << cutsUntold
              << " more not cut: the writer was killed between a file change and its report); the step in flight was kept "
              << inFlightKept << " times and absent " << inFlightAbsent << " times; "
              << log.count("Recovering corrupted box.") << " damaged parts set aside, "
              << std::count_if(log.messages().begin(), log.messages().end(),
                               [](const std::string& m) { return m.starts_with("Took back an unfinished commit"); })
              << " commits taken back by their journal";
    if (withDamagedJournal)
        std::cout << "; " << damaged << " journals damaged: " << refused << " refused and told, " << foundByShares
                  << " shares taken back without their journal";
    std::cout << "\n";
}

TEST_F(CrashTest, KilledWriterLeavesEveryBatchAndCommitWholeOrAbsent) {
    runKilledWriters(dir_, countFromEnvironment("DORV_MIXED_KILL_RUNS", 200), false);
}

// A journal a disk or a copy damaged after the kill costs no commit its
// wholeness: the shares tell what the journal no longer can.
TEST_F(CrashTest, KilledWriterWithADamagedJournalLeavesEveryCommitWholeOrAbsent) {
    runKilledWriters(dir_, countFromEnvironment("DORV_JOURNAL_DAMAGE_RUNS", 100), true);
}

#endif

// Everything up to the last flush is on the disk; what follows may be cut
// anywhere, or end in garbage or zeros as a file system can leave it.
TEST_F(CrashTest, PowerLossKeepsAPrefixOfTheWritesAfterTheLastFlush) {
    DiagnosticLog log;
    const uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    RandomOps ops(rng(), 60, 2000);
    Contents state;
    auto box = root_->openBox<Value>("power", dir_);
    const auto apply = [&] {
        const Op op = ops.next();
        op.applyTo(box);
        op.applyTo(state);
    };
    for (int i = 0; i < 300; ++i) apply();
    box.compact();  // nothing is stale now, so the 40 writes below cannot compact
    turn();

    // The box's contents after each write, by the file length that holds them.
    std::vector<std::pair<int64_t, Contents>> prefixes{{box.impl().backend().writeOffset(), state}};
    for (int i = 0; i < 40; ++i) {
        apply();
        prefixes.emplace_back(box.impl().backend().writeOffset(), state);
    }
    reopenRoot();
    const auto written = fileBytes(boxFile("power"));
    const std::size_t flushed = static_cast<std::size_t>(prefixes.front().first);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(prefixes.back().first));

    for (int trial = 0; trial < countFromEnvironment("DORV_POWER_TRIALS", 200); ++trial) {
        const std::size_t cut = flushed + rng() % (written.size() - flushed + 1);
        SCOPED_TRACE("cut at " + std::to_string(cut) + ", trial " + std::to_string(trial));
        std::vector<uint8_t> image(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(cut));
        const std::size_t tail = 1 + rng() % 200;
        if (trial % 3 == 1)
            for (std::size_t i = 0; i < tail; ++i) image.push_back(static_cast<uint8_t>(rng()));
        if (trial % 3 == 2) image.resize(image.size() + tail, 0);
        writeBytes(boxFile("power"), image);

        // A tail of zeros or garbage may happen to repeat the bytes it replaced
        // (a frame that ends in a zero byte, cut just before it), and then the
        // frame is whole again: what the file really holds is the common prefix.
        const auto intact = static_cast<int64_t>(
            std::mismatch(image.begin(), image.end(), written.begin(), written.end()).first - image.begin());
        const auto whole = std::prev(std::upper_bound(
            prefixes.begin(), prefixes.end(), intact,
            [](int64_t length, const std::pair<int64_t, Contents>& p) { return length < p.first; }));
        Box<Value> reopened;
        ASSERT_NO_THROW(reopened = root_->openBox<Value>("power", dir_));
        EXPECT_EQ(contentsOf(reopened), whole->second);
        EXPECT_EQ(reopened.impl().backend().writeOffset(), whole->first);
        reopenRoot();
    }
}

// The process may die, or the power fail, between any two file operations
// of a compaction: while it copies on the worker thread, or while it
// switches. Each moment's files must open to exactly what the box held then;
// so must the same files with the copy's fresh folder entry lost, and, after
// the rename but before the folder was synced, with the rename not on disk.
TEST_F(CrashTest, KillOrPowerLossAtAnyStepOfABackgroundCompactionLosesNothing) {
    auto box = root_->openBox<Value>("steps", dir_);
    Contents state;
    const auto put = [&](const Key& key, const std::string& value) {
        box.put(key, value);
        state[key] = value;
    };
    for (int k = 0; k < 10; ++k) put(k, "first");
    for (int k = 0; k < 60; ++k) put(k % 10, "stale " + std::to_string(k));
    turn();

    std::vector<std::pair<Image, Contents>> moments;
    bool recording = false;
    std::optional<std::vector<uint8_t>> boxBeforeRename;
    fs_.observe([&](const std::string& operation, const std::string&) {
        if (!recording) return;
        const Image now = imageOf(dir_);
        moments.emplace_back(now, state);
        if (now.count("steps.dorvc")) {
            Image entryLost = now;
            entryLost.erase("steps.dorvc");
            moments.emplace_back(entryLost, state);
        }
        if (boxBeforeRename) {
            Image renameLost = now;
            renameLost["steps.dorvc"] = now.at("steps.dorv");
            renameLost["steps.dorv"] = *boxBeforeRename;
            moments.emplace_back(renameLost, state);
        }
        if (operation == "renameOver") boxBeforeRename = now.at("steps.dorv");
        if (operation == "syncDir") boxBeforeRename.reset();
    });
    const auto record = [&](const std::function<void()>& step) {
        recording = true;
        step();
        recording = false;
    };
    put(0, "starts the compaction");
    put(200, "written while it copies");
    record([&] { runner_->runAll(); });
    box.remove(1);
    state.erase(1);
    put(201, "written before the switch");
    record([&] { turn(); });
    fs_.observe(nullptr);
    ASSERT_EQ(box.impl().keystore().deletedEntries(), 1) << "the compaction switched";
    ASSERT_GT(moments.size(), 20u);

    const std::string checkDir = dir_ + "/check";
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i));
        placeImage(moments[i].first, checkDir);
        DorvImpl root;
        root.init(std::make_shared<ManualExecutor>(), &FileSystem::native(), std::make_shared<ManualRunner>());
        auto reopened = root.openBox<Value>("steps", checkDir);
        EXPECT_EQ(contentsOf(reopened), moments[i].second);
        EXPECT_FALSE(std::filesystem::exists(checkDir + "/steps.dorvc"));
    }
}

}  // namespace
